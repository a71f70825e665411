/*
 * Steers one character through its touch input, steps frames, and checks where it ends up, whether
 * a foe is struck and what leaves its hand. Each test lays out its floors, walls, foes and weapons
 * before Open, then sets inputs and runs frames. An input keeps its value until it is set again,
 * so later steps carry on with the stick or button left on. Sixty frames make one second, in which
 * a full push covers 5 m.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/kit/character_body.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/third_person_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "tests/platform/kit/combat_fixture.h"

namespace outbreak {
namespace {

// A character at the origin of a 40 m floor, driven by its touch input.
class WalkTest : public CombatFixture {
 protected:
  // The first vector is the middle of the top face, so the ground lies at y = 0 and At().y is the
  // height above it.
  WalkTest() { Floor(Vec3(0), Vec3(40, 0.5f, 40)); }
  SceneObject& hero = Character("Hero", Vec3(0), 0, false);
  ThirdPersonInput& input = hero.AddComponent<ThirdPersonInput>();
  // Members are built in the order they stand, so the hero must come before the two taken from it.
  CharacterMotor& motor = *hero.GetComponent<CharacterMotor>();
  Vec3 At() const { return hero.transform.position(); }
};

struct StickCase {
  const char* label;
  float cameraAngle, horizontal, vertical;
  bool aim;
  Vec3 moved;    // in one second
  float facing;  // yaw, degrees
};

// GoogleTest finds this by argument lookup and prints the label of a failing case instead of raw
// bytes.
void PrintTo(const StickCase& c, std::ostream* os) {
  *os << c.label;
}

class StickTest : public WalkTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickTest, WalksAndRunsTheWayTheCameraLooks) {
  const StickCase& c = GetParam();
  Open();
  input.Set("CameraAngle", c.cameraAngle);
  input.Set("Horizontal", c.horizontal);
  input.Set("Vertical", c.vertical);
  input.Set("Aim", c.aim);
  Frames(60);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(At()[i], c.moved[i], 0.01f) << "axis " << i;
  const Vec3 facing = hero.transform.forward();
  EXPECT_NEAR(YawOf(facing), c.facing, 0.5f);
}

// Yaw 0 looks along +Z and 90 along +X. Half a push moves 1.25 m, a quarter of a full one's 5 m,
// so distance does not grow evenly with the push. In the last case only the camera turns, and
// neither place nor facing may follow.
INSTANTIATE_TEST_SUITE_P(
    Stick, StickTest,
    ::testing::Values(
        StickCase{"pushed all the way, it runs", 0, 0, 1, false, {0, 0, 5}, 0},
        StickCase{"the camera turned, so does the way", 90, 0, 1, false, {5, 0, 0}, 90},
        StickCase{"half pushed, it walks at half speed", 0, 0, 0.5f, false, {0, 0, 1.25f}, 0},
        StickCase{"sideways, it turns to where it walks", 0, 1, 0, false, {5, 0, 0}, 90},
        StickCase{"aiming, it faces the camera walking back", 0, 0, -1, true, {0, 0, -5}, 0},
        StickCase{"untouched, it stands", 45, 0, 0, false, {0, 0, 0}, 0}));

TEST_F(WalkTest, StopsAtWallsAndSlidesAlongThemEvenInALongFrame) {
  Wall(Vec3(0, 0, 2), Vec3(30, 3, 0.5f));  // its near face at z = 1.75
  Wall(Vec3(0, 0, -2), Vec3(30, 3, 0.05f), "Thin");
  Open();
  input.Set("Vertical", 1);
  Frames(60);
  EXPECT_NEAR(At().z, 1.75f - 0.4f, 0.02f);
  EXPECT_NEAR(At().x, 0, 0.01f);

  input.Set("CameraAngle", 45);  // into the wall at a slant
  Frames(60);
  EXPECT_NEAR(At().z, 1.35f, 0.02f);
  // At 45 degrees about 3.5 m of the second's 5 m run along the wall.
  EXPECT_GT(At().x, 3) << "sliding along the wall";

  input.Set("CameraAngle", 180);  // a frame long enough to carry it 5 m through a thin wall
  // From z = 1.35 this single step would end at -3.65, beyond the wall at -2, so testing only the
  // end point would miss it.
  launch.Frames(1, 1.0f);
  EXPECT_NEAR(At().z, -2 + 0.025f + 0.4f, 0.02f);
}

TEST_F(WalkTest, ClimbsStepsButNotBlocksAndFallsWhereTheFloorEnds) {
  Floor(Vec3(0, 0.2f, 3), Vec3(2, 0.2f, 2), "Kerb");  // z from 2 to 4
  Floor(Vec3(6, 1, 3), Vec3(2, 1, 2), "Block");       // x from 5 to 7
  Floor(Vec3(-6, 2, 0), Vec3(2, 2, 2), "Ledge");      // x from -7 to -5, 2 m up
  Open();
  input.Set("Vertical", 1);
  // The 2 is a limit in seconds; the run ends as soon as the condition holds.
  RunUntil([&] { return At().z >= 3; }, 2);
  EXPECT_NEAR(At().y, 0.2f, 0.01f) << "on the kerb";
  RunUntil([&] { return At().z >= 6; }, 2);
  EXPECT_NEAR(At().y, 0, 0.01f) << "down again";

  hero.transform.localPosition = Vec3(3, 0, 3);
  input.Set("CameraAngle", 90);
  Frames(60);
  EXPECT_NEAR(At().x, 5 - 0.4f, 0.02f) << "stopped by the block";

  // The stick is still pushed towards +X, but five frames carry it only about 0.4 m, short of the
  // ledge's edge 1 m away.
  hero.transform.localPosition = Vec3(-6, 2, 0);
  Frames(5);
  EXPECT_NEAR(At().y, 2, 0.01f) << "standing on the ledge";
  input.Set("CameraAngle", 0);
  RunFor(2);
  EXPECT_GT(At().z, 2);
  EXPECT_NEAR(At().y, 0, 0.01f) << "fallen to the floor below";
}

TEST_F(WalkTest, JumpsOnceFromTheFloorOntoWhatItCouldNotStepOnto) {
  Floor(Vec3(0, 1, 6), Vec3(2, 1, 2), "Block");  // z from 5 to 7, 1 m up
  Open();
  // A second press in the air pushes no higher: the peak is the one jump's, JumpSpeed² / 2g.
  input.Set("Jump", 1);
  // After 0.2 s it is still rising, so the release and second press come in mid-air, before the
  // peak at about 0.46 s.
  Frames(12);
  input.Set("Jump", 0);
  Frames(1);
  input.Set("Jump", 1);
  float peak = 0;
  RunUntil([&] {
    peak = std::max(peak, At().y);
    return At().y <= 0;
  }, 2);
  // 20.25 / 19.62 gives about 1.03 m, just enough for the 1 m block below.
  EXPECT_NEAR(peak, 4.5f * 4.5f / (2 * 9.81f), 0.05f);
  EXPECT_NEAR(At().y, 0, 0.01f) << "landed on the floor";
  // The button has stayed down since the second press; another jump would have it near its peak
  // after these 30 frames.
  Frames(30);
  EXPECT_NEAR(At().y, 0, 0.01f) << "a held button jumps no more";

  // Let go first, so that the press at the block counts as a new one.
  input.Set("Jump", 0);
  input.Set("Vertical", 1);
  RunUntil([&] { return At().z >= 4.5f; }, 2);
  Frames(30);
  EXPECT_NEAR(At().z, 5 - 0.4f, 0.02f) << "stopped by the block";
  input.Set("Jump", 1);
  RunUntil([&] { return At().z >= 5.5f; }, 1);
  // The stick stays pushed until it is over the block, then is released so that it does not run
  // off the far edge at z = 7.
  input.Set("Vertical", 0);
  RunFor(1);
  EXPECT_NEAR(At().y, 1, 0.01f) << "on top of the block";
}

TEST_F(WalkTest, AJumpUnderACeilingStopsAtItsUnderside) {
  Floor(Vec3(0, 2.3f, 0), Vec3(6, 0.1f, 6), "Ceiling");  // its underside 2.2 m up
  Open();
  input.Set("Jump", 1);
  float peak = 0;
  RunUntil([&] {
    peak = std::max(peak, At().y);
    // It starts at height 0, so without the first condition the run would end before the jump
    // began.
    return peak > 0 && At().y <= 0;
  }, 2);
  // A 1.8 m body under 2.2 m has 0.4 m to rise, well below the 1.03 m of a free jump.
  EXPECT_LE(peak, 2.2f - 1.8f + 0.01f) << "the head went into the ceiling";
  EXPECT_GT(peak, 0.3f);
  EXPECT_NEAR(At().y, 0, 0.01f);
}

TEST_F(WalkTest, CrouchedItCreepsAndNeverRuns) {
  Open();
  input.Set("Crouch", 1);
  input.Set("Vertical", 1);
  RunFor(1);
  // The stick is pushed all the way, which would carry it 5 m standing.
  EXPECT_NEAR(At().z, 1.2f, 0.02f);
  input.Set("Crouch", 0);
  RunFor(1);
  EXPECT_NEAR(At().z, 1.2f + 5, 0.05f) << "standing up, it runs again";
}

struct WeaponCase {
  const char* label;
  bool melee, fire, autoShoot, holdingGrenade;
  Vec3 foe;
  bool struck;
};

void PrintTo(const WeaponCase& c, std::ostream* os) {
  *os << c.label;
}

class WeaponUseTest : public WalkTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponUseTest, FightsWithWhatIsInHand) {
  const WeaponCase& c = GetParam();
  if (c.melee)
    GiveMelee(hero, 10, 1.2f);
  else
    GiveGun(hero);
  SceneObject& foe = Character("Foe", c.foe, 1);
  Open();
  input.AutoShoot = c.autoShoot;
  input.Set("Fire", c.fire);
  // Taken before any frame runs, so the held fire button gets no chance to shoot first.
  if (c.holdingGrenade) motor.InputTakeGrenade();
  Frames(10);
  EXPECT_EQ(!Hits(foe).hits.empty(), c.struck);
}

// The foe at (4, 0, 6) stands about 34 degrees off the aim, which keeps automatic fire waiting.
INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponUseTest,
    ::testing::Values(
        WeaponCase{"fire held shoots", false, true, false, false, {0, 0, 6}, true},
        WeaponCase{
            "automatic fire shoots a foe in the aim", false, false, true, false, {0, 0, 6}, true},
        WeaponCase{"automatic fire waits for a foe", false, false, true, false, {4, 0, 6}, false},
        WeaponCase{"no shot with a grenade in hand", false, true, false, true, {0, 0, 6}, false},
        WeaponCase{"fire held strikes with the blade", true, true, false, false, {0, 0, 1}, true},
        WeaponCase{"automatic fire swings no blade", true, false, true, false, {0, 0, 1}, false}));

class ThrowTest : public WalkTest {
 protected:
  // The rule is static and outlives the test, while the one set below captures locals by
  // reference; left in place it would also take over later throws.
  void TearDown() override { CharacterMotor::SetThrowRule(nullptr); }
  // A detached object is not found by FindPath, so whatever turns up under the template's name is
  // the thrown copy.
  SceneObject& Template(const char* name, bool body) {
    SceneObject& t = engine.CreateDetached(name);
    t.AddComponent<SphereCollider>().radius = 0.1f;
    if (body) t.AddComponent<Rigidbody>();
    return t;
  }
  bool Throw() { return motor.InputTakeGrenade() && motor.InputThrowGrenade(); }
};

TEST_F(ThrowTest, TheKitsThrowSendsACopyOfTheGrenadeFlyingAlongTheAim) {
  motor.GrenadeTemplate = &Template("Grenade", true);
  Open();
  ASSERT_TRUE(Throw());
  SceneObject* thrown = engine.FindPath("/Grenade");
  ASSERT_TRUE(thrown);
  // No frame has run since the throw, so this is the height at which the copy starts.
  EXPECT_NEAR(thrown->transform.position().y, 1.5f, 0.01f) << "out of the hand";
  RunFor(1.5);
  EXPECT_GT(thrown->transform.position().z, 10);
  EXPECT_LT(thrown->transform.position().y, 0.5f) << "down on the floor";
}

TEST_F(ThrowTest, TheGamesRuleTakesOverTheThrow) {
  motor.GrenadeTemplate = &Template("Grenade", true);
  int ruled = 0;
  CharacterMotor::SetThrowRule([&](CharacterMotor& m) {
    EXPECT_EQ(&m, &motor);
    ++ruled;
  });
  Open();
  ASSERT_TRUE(Throw());
  EXPECT_EQ(ruled, 1);
  EXPECT_FALSE(engine.FindPath("/Grenade"));
}

TEST_F(ThrowTest, AGrenadeWithoutABodyIsLeftWhereItLeftTheHandAndSaysSo) {
  motor.GrenadeTemplate = &Template("Dud", false);
  Open();
  ASSERT_TRUE(Throw());
  EXPECT_TRUE(
      Logged("CharacterMotor on /Hero: the grenade Dud has no Rigidbody to fly with; "
             "it stays where it left the hand"));
  SceneObject* thrown = engine.FindPath("/Dud");
  ASSERT_TRUE(thrown);
  const Vec3 at = thrown->transform.position();
  RunFor(1);
  // Exact equality: without a body not even gravity moves it.
  EXPECT_EQ(thrown->transform.position(), at);
  // The throw above emptied the hand, so a grenade can be taken again.
  motor.GrenadeTemplate = nullptr;
  EXPECT_TRUE(motor.InputTakeGrenade());
  EXPECT_TRUE(motor.InputThrowGrenade())
      << "with no template nothing is thrown, but the hand is empty";
  EXPECT_FALSE(motor.IsHoldingGrenade());
}

}  // namespace
}  // namespace outbreak
