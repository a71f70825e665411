#include <vector>

#include "platform/kit/third_person_camera.h"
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
  camera.Shake(20, 1.0f);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 20)
      << "the strong one is over, the late weak one runs on";
  RunFor(1.0);
  EXPECT_FLOAT_EQ(camera.ShakeIntensity(), 0);
}

}  // namespace
}  // namespace outbreak
