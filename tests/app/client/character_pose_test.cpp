/*
 * Checks how characters are animated, from the choice of a state to the posed skeleton.
 * ChooseAnimation is tested as a plain function of cues and a time, then CharacterAnimation is
 * stepped by hand and its head bone measured, and last CharacterTracker watches live engine
 * objects. The tracker tests look at a character, change its components or transform, run a frame
 * and look again, so the order of looks, changes and frames is part of each test.
 */
#include <gtest/gtest.h>

#include "app/client/character_tracker.h"
#include "app/client/mesh_generator.h"
#include "platform/kit/animator.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

TEST(ChooseAnimationTest, TheStateFollowsTheCues) {
  struct Case {
    const char* what;
    AnimationCues cues;
    Locomotion move;
    Action action;
    bool aim;
  };
  // Starts from default cues and applies the edit, so a row spells out just what differs from a
  // character standing still.
  auto cues = [](auto edit) {
    AnimationCues c;
    edit(c);
    return c;
  };
  // Cue times are moments on this same clock, not ages: a shot at 9.95 is 0.05 s old, a strike at
  // 5 is 5 s old and has run out.
  const double now = 10;
  // Rows with two cues test precedence: the hit at 9.9 beats the strike at 9.8, yet the death at 9
  // beats the newer hit at 9.99 and also stops the run that speed 3 would suggest.
  const Case cases[] = {
      {"standing", cues([](AnimationCues&) {}), Locomotion::Idle, Action::None, false},
      {"walking", cues([](AnimationCues& c) { c.speed = 2; }), Locomotion::Walk, Action::None, false},
      {"running", cues([](AnimationCues& c) { c.speed = 5; }), Locomotion::Run, Action::None, false},
      {"a zombie shambles", cues([](AnimationCues& c) { c.zombie = true; c.speed = 1.5f; }),
       Locomotion::Shamble, Action::None, false},
      {"aiming a gun", cues([](AnimationCues& c) { c.held = Held::Gun; c.aiming = true; }),
       Locomotion::Idle, Action::None, true},
      {"aim without a gun is no aim", cues([](AnimationCues& c) { c.aiming = true; }),
       Locomotion::Idle, Action::None, false},
      {"a shot raises the gun", cues([](AnimationCues& c) { c.held = Held::Gun; c.shot = 9.95; }),
       Locomotion::Idle, Action::Fire, true},
      {"reloading", cues([](AnimationCues& c) { c.held = Held::Gun; c.reloading = true; }),
       Locomotion::Idle, Action::Reload, false},
      {"the latest action wins", cues([](AnimationCues& c) { c.hit = 9.9; c.strike = 9.8; }),
       Locomotion::Idle, Action::Hit, false},
      {"an action over is over", cues([](AnimationCues& c) { c.strike = 5; }), Locomotion::Idle,
       Action::None, false},
      {"death outlasts everything", cues([](AnimationCues& c) { c.alive = false; c.died = 9; c.hit = 9.99; c.speed = 3; }),
       Locomotion::Idle, Action::Death, false},
  };
  for (const Case& c : cases) {
    const AnimationState s = ChooseAnimation(c.cues, now);
    EXPECT_EQ(s.move, c.move) << c.what;
    EXPECT_EQ(s.action, c.action) << c.what;
    EXPECT_EQ(s.aim, c.aim) << c.what;
  }
}

TEST(CharacterAnimationTest, ACrouchBendsTheKneesOverAMomentAndStandsUpAgain) {
  const MeshData hero = GenerateCharacter(CharacterKind::Survivor);
  CharacterAnimation animation;
  // Shared by every HeadAfter call, so time runs on from one pose to the next instead of
  // restarting.
  double now = 0;
  // The head's height after `seconds` of the pose held.
  auto HeadAfter = [&](CharacterAnimation& a, bool crouching, float seconds) {
    AnimationCues cues;
    cues.crouching = crouching;
    // Steps at 60 frames a second: 0.5 s makes 30 updates, 0.05 s just 3, which catches the crouch
    // halfway.
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) a.Update(cues, now += 1.0 / 60, 1.0f / 60, 0);
    std::vector<Mat4> globals, skin;
    a.Pose(hero, globals, skin);
    // Column 3 of a bone's matrix is its position, so y is the head's height.
    return globals[static_cast<size_t>(hero.FindBone("Head"))][3].y;
  };
  // These calls continue one animation and must stay in this order: each starts from the pose the
  // previous one left.
  const float standing = HeadAfter(animation, false, 0.5f);
  const float going = HeadAfter(animation, true, 0.05f);
  const float down = HeadAfter(animation, true, 0.5f);
  EXPECT_LT(going, standing);
  EXPECT_GT(going, down) << "the knees bend over a moment, not in one frame";
  EXPECT_NEAR(standing - down, 0.3f, 0.1f) << "the head comes down with the hips";
  EXPECT_NEAR(HeadAfter(animation, false, 0.5f), standing, 1e-3f);
}

class CharacterTrackerTest : public LaunchFixture {
 protected:
  CharacterTrackerTest() {
    zombie.AddComponent<HealthComponent>();
    animator = &zombie.AddComponent<Animator>();
    motor = &zombie.AddComponent<CharacterMotor>();
    motor->isEnemy = true;
  }
  // Samples the zombie at the engine's current time; the tests call it again after each change, as
  // nothing here updates the tracker by itself.
  const CharacterTracker::Tracked& Look() { return tracker.Track(zombie, *motor, engine.time().time); }

  SceneObject& zombie = engine.CreateObject("Zombie");
  Animator* animator = nullptr;
  CharacterMotor* motor = nullptr;
  CharacterTracker tracker;
};

TEST_F(CharacterTrackerTest, TheKitsStateDrivesTheAnimation) {
  Frames(1);
  Look();
  for (int f = 0; f < 30; ++f) {
    zombie.transform.localPosition += Vec3(0, 0, 1.5f / 60);
    Frames(1);
    Look();
  }
  EXPECT_EQ(Look().animation.state().move, Locomotion::Shamble) << "moving at 1.5 m/s";
  // 20 units in a single frame would be 1200 m/s at 60 frames a second, so it has to be read as a
  // teleport.
  zombie.transform.localPosition += Vec3(0, 0, 20);
  Frames(1);
  EXPECT_EQ(Look().animation.state().move, Locomotion::Idle) << "a jump is no stride";

  animator->SetTrigger("Attack");
  Frames(1);
  EXPECT_EQ(Look().animation.state().action, Action::Strike);
  RunFor(1);
  Look();
  animator->SetTrigger("Attack");  // the same trigger again is a new blow
  Frames(1);
  EXPECT_EQ(Look().animation.state().action, Action::Strike);

  motor->Die();
  Frames(1);
  EXPECT_EQ(Look().animation.state().action, Action::Death);
  const MeshData walker = GenerateCharacter(CharacterKind::Walker);
  const int head = walker.FindBone("Head");
  std::vector<Mat4> globals, skin;
  Look().animation.Pose(walker, globals, skin);
  // Copied out now because the next Pose call overwrites globals.
  const float falling = globals[static_cast<size_t>(head)][3].y;
  // No look happens during these two seconds, so the following one has to catch up with the fall
  // in a single call.
  RunFor(2);
  const CharacterTracker::Tracked& lying = Look();
  lying.animation.Pose(walker, globals, skin);
  EXPECT_GT(falling, 0.6f) << "it falls over time, not in one frame";
  EXPECT_LT(globals[static_cast<size_t>(head)][3].y, 0.4f) << "the body lies on the ground";
  RunFor(3);
  EXPECT_EQ(Look().animation.state().action, Action::Death) << "and stays down";
}

TEST_F(CharacterTrackerTest, AShotAndAHitOfTheHeroShowAndAForgottenCharacterIsDropped) {
  SceneObject& hero = engine.CreateObject("Hero");
  auto& health = hero.AddComponent<HealthComponent>();
  auto& inventory = hero.AddComponent<CharacterInventory>();
  auto& heroMotor = hero.AddComponent<CharacterMotor>();
  SceneObject& pistol = engine.CreateObject("Pistol", &hero);
  auto& gun = pistol.AddComponent<Gun>();
  inventory.Weapons.resize(2);
  inventory.Weapons[1].RightItem = &pistol;
  Frames(1);
  ASSERT_TRUE(heroMotor.Equip(1));
  auto look = [&] { return tracker.Track(hero, heroMotor, engine.time().time).animation.state(); };
  // Gives the tracker the full magazine and health to compare with later.
  look();
  Frames(1);
  EXPECT_EQ(look().action, Action::None);
  // The gun is not fired here; the drop in loaded bullets alone has to be taken for a shot.
  --gun.LoadedBullets;
  Frames(1);
  EXPECT_EQ(look().action, Action::Fire);
  EXPECT_TRUE(look().aim) << "a gun that fires is raised";
  RunFor(0.5);
  look();
  health.Health -= 10;
  Frames(1);
  EXPECT_EQ(look().action, Action::Hit);

  Look();
  tracker.Sweep();
  tracker.Sweep();  // the zombie was not looked at since the last sweep
  EXPECT_EQ(tracker.size(), 0u);
}

}  // namespace
}  // namespace outbreak
