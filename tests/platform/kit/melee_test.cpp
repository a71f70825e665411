/*
 * Checks who a melee swing hits and how often a held attack strikes. The table-driven test places
 * targets around a wielder, swings once, and compares the returned count, each target's health and
 * its recorded hits with the row. The other test drives the weapon frame by frame with the attack
 * held, let go and held again.
 */
#include <ostream>
#include <string>
#include <vector>

#include "platform/kit/actor.h"
#include "platform/kit/health_component.h"
#include "platform/kit/melee.h"
#include "tests/platform/kit/combat_fixture.h"

namespace outbreak {
namespace {

struct Placed {
  Vec3 feet;
  // The wielder is on side 0, so 1 makes a foe and 0 a friend.
  int side;
  int blows;  // the blows its health takes from one swing
};

struct BlowCase {
  const char* label;
  std::vector<Placed> targets;
};

void PrintTo(const BlowCase& c, std::ostream* os) {
  *os << c.label;
}

// A wielder at the origin facing +Z swings once with a reach of 1.2 m.
class BlowTest : public CombatFixture, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(BlowTest, LandsOnceOnEveryFoeInReach) {
  SceneObject& wielder = Character("Wielder", Vec3(0), 0, false);
  Melee& axe = GiveMelee(wielder, 15, 1.2f);
  axe.Type = WeaponType::Machete;
  std::vector<SceneObject*> targets;
  for (const Placed& p : GetParam().targets)
    targets.push_back(&Character("Target " + std::to_string(targets.size()), p.feet, p.side));

  // The return value counts blows over all targets, so the expected number is the sum of the row's
  // blows: 2 for the two foes side by side.
  EXPECT_EQ(axe.Swing(), [&] {
    int landed = 0;
    for (const Placed& p : GetParam().targets) landed += p.blows;
    return landed;
  }());
  for (size_t i = 0; i < targets.size(); ++i) {
    SceneObject& t = *targets[i];
    const int blows = GetParam().targets[i].blows;
    EXPECT_FLOAT_EQ(t.GetComponent<HealthComponent>()->Health, 100 - 15.0f * blows) << t.name;
    // This has to stop the test on a mismatch, because hits[0] is read below.
    ASSERT_EQ(Hits(t).hits.size(), static_cast<size_t>(blows)) << t.name;
    if (blows == 0) continue;
    const Hit& hit = Hits(t).hits[0];
    const SceneObject* zone = hit.Target.get();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->parent(), &t) << "a blow lands on a zone, not the capsule";
    // One hit on the zone as well as one on the character shows that the same blow was not counted
    // once for each zone within reach.
    EXPECT_EQ(Hits(Zone(t, zone->name.c_str())).hits.size(), 1u);
    EXPECT_FLOAT_EQ(hit.Damage, 15);
    EXPECT_EQ(hit.Type, HitType::Machete);
    EXPECT_EQ(hit.Attacker.get(), wielder.GetComponent<Actor>());
  }
}

// Distances are measured on the ground against the reach of 1.2 m. The foe at (0.6, 0.8) is 1.0 m
// away and about 37 degrees off the front, and the two side by side are each about 1.12 m away.
INSTANTIATE_TEST_SUITE_P(
    Blows, BlowTest,
    ::testing::Values(BlowCase{"in front, within reach", {{{0, 0, 1.2f}, 1, 1}}},
                      BlowCase{"to the side of the front, within reach", {{{0.6f, 0, 0.8f}, 1, 1}}},
                      BlowCase{"just out of reach", {{{0, 0, 2.0f}, 1, 0}}},
                      BlowCase{"behind", {{{0, 0, -1.0f}, 1, 0}}},
                      BlowCase{"a friend in reach", {{{0, 0, 1.0f}, 0, 0}}},
                      BlowCase{"two foes, side by side",
                               {{{-0.5f, 0, 1.0f}, 1, 1}, {{0.5f, 0, 1.0f}, 1, 1}}}));

TEST_F(CombatFixture, MeleeStrikesAtItsRateWhileTheAttackGoesOn) {
  SceneObject& wielder = Character("Wielder", Vec3(0), 0, false);
  Melee& claws = GiveMelee(wielder, 10, 1.2f);
  claws.Rate = 2;
  SceneObject& foe = Character("Foe", Vec3(0, 0, 1), 1);
  int blows = 0;
  // At a rate of 2 the blows are 0.5 s apart, so these frames hold three of them; the next would
  // be due at 1.5 s.
  for (int f = 0; f < 75; ++f) blows += claws.Operate(kFrame, true);  // 1.25 s
  // The long pause must neither strike nor save up blows: the single call after it adds just one.
  // Four blows of 10 leave the foe 60 of its 100 health.
  for (int f = 0; f < 120; ++f) blows += claws.Operate(kFrame, false);
  blows += claws.Operate(kFrame, true);
  EXPECT_EQ(blows, 4) << "at 0, 0.5 and 1 s, then at once when the attack starts again";
  EXPECT_FLOAT_EQ(foe.GetComponent<HealthComponent>()->Health, 60);
}

}  // namespace
}  // namespace outbreak
