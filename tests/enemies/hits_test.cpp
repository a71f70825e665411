/*
 * Checks the path of a hit from a body zone to the character that owns it, the cash it pays, and
 * the damage and rate a gun starts with. Hits are sent to a zone as messages, the zone scales them
 * and passes them on, and the results are read from health, cash and the head-shot label. Levels
 * go into the prefs before objects are built, and health is overwritten after the first frame,
 * since start code sets it.
 */
#include "enemies/body_part_health.h"
#include "enemies/character_health.h"
#include "platform/kit/gun.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

class HitsTest : public EnemiesFixture {
 protected:
  // A hit of `damage` on the zone, as a gun's ray delivers it.
  void Shoot(SceneObject& zone, float damage) {
    // Sent as a message rather than by calling the zone, so every component on the object that
    // listens for "OnHit" gets it.
    Hit hit;
    hit.Damage = damage;
    hit.Target = Ref<SceneObject>(&zone);
    zone.Send("OnHit", hit);
  }
  static SceneObject& Zone(SceneObject& character, const char* name) {
    // The character must have a child of this name; there is no check.
    return *character.Find(name);
  }
};

struct HeadShotCase {
  int level;
  bool upgraded;
  bool counts;
};

class HeadShots : public HitsTest, public ::testing::WithParamInterface<HeadShotCase> {};

TEST_P(HeadShots, AHeadHitPays10AndTheHeadShotOnlyWhereItCounts) {
  const HeadShotCase& c = GetParam();
  Level(c.level, c.upgraded);
  GameStateManager& gsm = Coordinator();
  SceneObject& label = engine.CreateObject("HeadShoot");
  // Starts hidden, so that finding it active later shows the head-shot was announced.
  label.SetActive(false);
  gsm.HeadShoot = Ref<SceneObject>(&label);
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  Shoot(Zone(zombie, "Head"), 5);
  // Cash starts at 0: 10 for the hit plus 50 for the head-shot makes 60, and the body hit below
  // brings it to 70.
  EXPECT_EQ(Cash(), c.counts ? 60 : 10);
  EXPECT_EQ(label.activeSelf(), c.counts);
  Shoot(Zone(zombie, "Body"), 5);
  EXPECT_EQ(Cash(), c.counts ? 70 : 20) << "a body hit pays 10 and is never a head-shot";
}

// Levels 2, 4 and 18 count head-shots without the upgrade, while 3, 7 and 19 do not. Level 7
// appears both ways to show that the upgrade alone turns the bonus on.
INSTANTIATE_TEST_SUITE_P(
    Levels, HeadShots,
    ::testing::Values(HeadShotCase{2, false, true}, HeadShotCase{4, false, true},
                      HeadShotCase{18, false, true}, HeadShotCase{3, false, false},
                      HeadShotCase{7, false, false}, HeadShotCase{7, true, true},
                      HeadShotCase{19, false, false}, HeadShotCase{20, true, true}));

TEST_F(HitsTest, TheZoneScalesTheDamageThatReachesItsCharacter) {
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Zone(zombie, "Body").GetComponent<BodyPartHealth>()->DamageScale = 2;
  Frames(1);
  auto* health = zombie.GetComponent<CharacterHealth>();
  health->Health = 100;
  // 15 * 2 = 30 reaches the character, taking 100 down to 70.
  Shoot(Zone(zombie, "Body"), 15);
  EXPECT_EQ(health->Health, 70);
  EXPECT_EQ(BodyPartHealth::Get(&Zone(zombie, "Body")),
            Zone(zombie, "Body").GetComponent<BodyPartHealth>());
  EXPECT_EQ(CharacterHealth::Get(&zombie), health);
}

TEST_F(HitsTest, AZoneWithoutACharacterDoesNothingAtAll) {
  SceneObject& stray = engine.CreateObject("Stray");
  // Tagged as a head but without a character above it, so neither the 10 for a hit nor the
  // head-shot bonus may be paid.
  stray.tag = "HeadShot";
  stray.AddComponent<BodyPartHealth>();
  Frames(1);
  Shoot(stray, 50);
  EXPECT_EQ(Cash(), 0);
}

// The character's motor hears the hit itself and again from the relay; the relay must not hear
// its own message again, or the hit would go round for ever.
TEST_F(HitsTest, AZoneOnTheCharactersOwnObjectRelaysEachHitOnce) {
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  zombie.AddComponent<BodyPartHealth>();
  Frames(1);
  auto* health = zombie.GetComponent<CharacterHealth>();
  health->Health = 100;
  // The motor takes 10 from the hit and 10 more from the relay, so 100 falls to 80, yet the hit is
  // paid for once.
  Shoot(zombie, 10);
  EXPECT_EQ(health->Health, 80);
  EXPECT_EQ(Cash(), 10);
}

struct GunCase {
  int level;
  bool upgraded;
  bool endless;
  float damage;
  float rate;
};

class GunStart : public HitsTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunStart, DamageAndRateFollowTheLevelAndTheUpgrade) {
  const GunCase& c = GetParam();
  Level(c.level, c.upgraded);
  if (c.endless) Prefs::SetInt(keys::UnlimitedLevel, 101);
  Gun& gun = engine.CreateObject("Gun").AddComponent<Gun>();
  // The gun reads the level and the upgrade when it starts, so the prefs had to be in place before
  // this frame.
  Frames(1);
  EXPECT_EQ(gun.Damage, c.damage);
  EXPECT_EQ(gun.Rate, c.rate);
  // Paid mid-level, the upgrade changes nothing for guns already started.
  Prefs::SetInt(keys::IsUpdated, 1);
  Frames(1);
  EXPECT_EQ(gun.Damage, c.damage);
}

// Without the upgrade damage falls to 5 on levels 3 and 5, against 60 and 70 with it; on level 21
// it is 5 even with the upgrade. The rate is 2 on levels 0 and 1 and 9 in the other rows. The
// endless level gives 70, or 90 upgraded.
INSTANTIATE_TEST_SUITE_P(
    Levels, GunStart,
    ::testing::Values(GunCase{0, false, false, 40, 2}, GunCase{1, true, false, 40, 2},
                      GunCase{2, false, false, 40, 9}, GunCase{3, false, false, 5, 9},
                      GunCase{3, true, false, 60, 9}, GunCase{5, false, false, 5, 9},
                      GunCase{5, true, false, 70, 9}, GunCase{6, false, false, 55, 9},
                      GunCase{19, true, false, 140, 9}, GunCase{21, true, false, 5, 9},
                      GunCase{9, false, true, 70, 9}, GunCase{9, true, true, 90, 9}));

}  // namespace
}  // namespace outbreak
