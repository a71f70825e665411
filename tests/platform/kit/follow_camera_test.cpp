/*
 * Checks a third-person camera rig in two settings: free of any level, for shakes and for its
 * offset from a target, and behind a hero in a physics level, for the arm that shortens at walls,
 * the trailing and the aim zoom. A test changes the target, the input or the time scale, runs
 * frames, and then reads the rig's transform, ShakeIntensity() or ArmLength(). Positions are
 * compared after at least one frame, as the camera is placed while frames run.
 */
#include <algorithm>
#include <vector>

#include "platform/kit/character_motor.h"
#include "platform/kit/third_person_camera.h"
#include "platform/kit/third_person_input.h"
#include "platform/kit/camera.h"
#include "tests/platform/kit/combat_fixture.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class FollowCameraTest : public LaunchFixture {
 protected:
  ThirdPersonCamera& camera = engine.CreateObject("rig").AddComponent<ThirdPersonCamera>();
};

TEST_F(FollowCameraTest, ShakeLastsItsDurationInGameTime) {
  camera.Shake(100, 0.5f);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 100);
  engine.time().timeScale = kPausedTimeScale;
  RunFor(5.0);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 100) << "a paused game holds its shake";
  engine.time().timeScale = 1;
  // The paused 5 s must not count: 0.45 s of the 0.5 s shake is used up here, and the next 0.1 s
  // takes it to 0.55 s and past its end.
  RunFor(0.45);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 100);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 0);
}

TEST_F(FollowCameraTest, OverlappingShakesEachRunTheirOwnCourse) {
  struct Case {
    float intensity, duration;
  };
  camera.Shake(100, 1.0f);
  for (Case c : std::vector<Case>{{10, 0.2f}, {0, 5}, {-5, 5}, {50, -1}, {50, NAN}})
    camera.Shake(c.intensity, c.duration);  // weaker, shorter or meaningless
  RunFor(0.95);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 100);
  // Started at 0.95 s, this one lasts until 1.95 s, while the first ends at 1 s. At 1.05 s the
  // intensity is therefore 20, and at 2.05 s it is 0. Overlapping shakes show the strongest, not a
  // sum.
  camera.Shake(20, 1.0f);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 20)
      << "the strong one is over, the late weak one runs on";
  RunFor(1.0);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 0);
}

TEST_F(FollowCameraTest, AShakeJoltsTheCameraAboutItsPlaceAndLeavesItThere) {
  camera.transform().localPosition = Vec3(0.6f, 1.8f, -3.5f);
  Frames(1);
  const Vec3 rest = camera.transform().position();
  camera.Shake(100, 0.5f);
  float farthest = 0;
  for (int f = 0; f < 20; ++f) {
    Frames(1);
    const float off = glm::distance(camera.transform().position(), rest);
    EXPECT_LE(off, 100 * ThirdPersonCamera::kShakeMetres * 1.5f);
    // The upper bound above would also hold for a camera that stays still, so the largest jolt is
    // kept to prove that it moved.
    farthest = std::max(farthest, off);
  }
  EXPECT_GT(farthest, 0.03f) << "it moves";
  engine.time().timeScale = kPausedTimeScale;
  const Vec3 paused = camera.transform().position();
  Frames(30);
  EXPECT_LT(glm::distance(camera.transform().position(), paused), 1e-4f) << "a pause freezes it";
  engine.time().timeScale = 1;
  // As long as the whole shake, so whatever was left of it when the game was paused has run out.
  RunFor(0.5);
  EXPECT_LT(glm::distance(camera.transform().position(), rest), 1e-5f) << "back where it was";
}

TEST_F(FollowCameraTest, KeepsItsOffsetFromTheTargetTurnedWithTheTargetsCamera) {
  camera.transform().localPosition = Vec3(0, 2, -4);
  SceneObject& hero = engine.CreateObject("hero");
  auto& input = hero.AddComponent<ThirdPersonInput>();
  camera.Target = &hero.AddComponent<CharacterMotor>();
  hero.transform.localPosition = Vec3(10, 0, 5);
  input.CameraAngle = 90;
  Frames(1);
  const Vec3 at = camera.transform().position();
  // Turned by 90 degrees, the 4 m behind the target along -Z become 4 m along -X: x is 10 - 4 = 6
  // and z stays at the hero's 5.
  EXPECT_NEAR(at.x, 10 - 4, 1e-4f);
  EXPECT_NEAR(at.y, 2, 1e-4f);
  EXPECT_NEAR(at.z, 5, 1e-4f);
  EXPECT_NEAR(camera.transform().forward().x, 1, 1e-4f) << "looking the way the camera angle says";
}

class SpringArmTest : public CombatFixture {
 protected:
  SpringArmTest() {
    Floor(Vec3(0), Vec3(40, 1, 40));
    Open();
    hero = &Character("hero", Vec3(0), 0);
    input = &hero->AddComponent<ThirdPersonInput>();
    SceneObject& rig = engine.CreateObject("rig");
    rig.transform.localPosition = Vec3(0.6f, 1.8f, -3.5f);
    lens = &rig.AddComponent<Camera>();
    camera = &rig.AddComponent<ThirdPersonCamera>();
    camera->Target = hero->GetComponent<CharacterMotor>();
  }
  // How far the camera's ball is from the wall's face at z = `face`, behind the hero.
  float Gap(float face) const { return camera->transform().position().z - face; }

  // Filled in by the constructor body, after the floor is built and the level opened; member
  // initialisers would run before both.
  SceneObject* hero = nullptr;
  ThirdPersonInput* input = nullptr;
  Camera* lens = nullptr;
  ThirdPersonCamera* camera = nullptr;
};

TEST_F(SpringArmTest, AWallBehindTheHeroShortensTheArmAndTheArmLetsOutOnceItIsGone) {
  Frames(2);
  // The arm's length leaves out the 1.8 m of height: the root of 0.6² + 3.5² is about 3.55 m.
  const float full = glm::length(Vec3(0.6f, 0, -3.5f));
  EXPECT_NEAR(camera->ArmLength(), full, 1e-4f) << "nothing in the way";
  // A wall 1.5 m behind the hero, its face at z = -1.5.
  SceneObject& wall = Wall(Vec3(0, 0, -2), Vec3(20, 4, 1));
  for (float angle : {0.0f, 20.0f, -25.0f}) {
    input->CameraAngle = angle;
    Frames(2);
    EXPECT_LT(camera->ArmLength(), 1.6f) << "at " << angle << " degrees";
    EXPECT_GE(Gap(-1.5f), camera->ArmRadius - 0.02f) << "the camera stays out of the wall";
  }
  input->CameraAngle = 0;
  wall.SetActive(false);
  Frames(1);
  // Checked after a single frame, when the arm must still be growing; the 1.5 s that follow let it
  // reach full length.
  EXPECT_LT(camera->ArmLength(), full) << "it lets out gently, not in one jump";
  RunFor(1.5);
  EXPECT_NEAR(camera->ArmLength(), full, 1e-4f);
}

TEST_F(SpringArmTest, ItTrailsAWalkingHeroCatchesATeleportAndZoomsWhileAiming) {
  Frames(2);
  const Vec3 start = camera->transform().position();
  // A 1 m step is smoothed over several frames, while the later jump from z = 1 to z = 15 must be
  // followed within one frame. Any change to the smoothing has to keep both.
  hero->transform.localPosition = Vec3(0, 0, 1);
  Frames(1);
  const float moved = camera->transform().position().z - start.z;
  EXPECT_GT(moved, 0.05f);
  EXPECT_LT(moved, 0.9f) << "smooth: it trails a step behind";
  RunFor(1.0);
  EXPECT_NEAR(camera->transform().position().z, start.z + 1, 1e-3f) << "and catches up";
  hero->transform.localPosition = Vec3(0, 0, 15);
  Frames(1);
  EXPECT_NEAR(camera->transform().position().z, start.z + 15, 1e-3f) << "a far jump at once";

  const float usual = lens->fieldOfView;
  input->Set("Aim", 1);
  RunFor(0.5);
  EXPECT_NEAR(lens->fieldOfView, usual * camera->AimZoom, 1e-3f);
  input->Set("Aim", 0);
  RunFor(0.5);
  EXPECT_NEAR(lens->fieldOfView, usual, 1e-3f);
}

}  // namespace
}  // namespace outbreak
