/*
 * Checks that a ModelTurntable turns the model shown on it at a set speed in scaled game time. One
 * stand is taken through a swap of models, a pause and an empty stand, each step starting from the
 * angles the last one left.
 */
#include "platform/ui/model_turntable.h"

#include "platform/engine/engine.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

using ModelTurntableTest = LaunchFixture;

float Yaw(const SceneObject& model) {
  return ToEulerDegrees(model.transform.localRotation).y;
}

TEST_F(ModelTurntableTest, TurnsTheModelOnItInGameTimeAndLetsTheLastOneRest) {
  ModelTurntable& stand = engine.CreateObject("Turntable").AddComponent<ModelTurntable>();
  stand.degreesPerSecond = 30;
  SceneObject& pistol = engine.CreateObject("Gun0");
  SceneObject& kriss = engine.CreateObject("Gun1");
  // A starting angle other than 0 shows that Show itself turns the model to face front.
  pistol.transform.localRotation = EulerDegrees(Vec3(0, 75, 0));

  stand.Show(&pistol);
  EXPECT_NEAR(Yaw(pistol), 0, 1e-3) << "a model goes on the stand facing the viewer";
  RunFor(1);
  // 30 degrees a second for one second; the tolerance equals 0.02 seconds of turning.
  EXPECT_NEAR(Yaw(pistol), 30, 0.6);

  stand.Show(&kriss);
  RunFor(0.5);
  EXPECT_NEAR(Yaw(kriss), 15, 0.6);
  EXPECT_NEAR(Yaw(pistol), 30, 0.6) << "the model taken off keeps its angle";

  engine.time().timeScale = kPausedTimeScale;
  RunFor(1);
  EXPECT_NEAR(Yaw(kriss), 15, 0.6) << "a paused game stands still";

  // Emptied before time runs again, so the kriss rests because the stand is empty and not because
  // of the pause.
  stand.Show(nullptr);
  engine.time().timeScale = 1;
  RunFor(0.5);
  EXPECT_NEAR(Yaw(kriss), 15, 0.6) << "an empty stand turns nothing";
}

}  // namespace
}  // namespace outbreak
