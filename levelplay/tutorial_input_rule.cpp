// The in-level tutorial's reading of the touch controls: the first turn of the camera, the first
// push of the stick and the first attack move the stored step on.
#include "levelplay/tutorial_input_rule.h"
#include "levelplay/game_state_manager.h"
#include "platform/kit/third_person_input.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

// How far the camera must turn from where it started, to either side.
constexpr float kCameraTurn = 80;
constexpr float kMovePush = 0.9f;
constexpr float kNextLayoutDelay = 2;

void LayOut() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->TutorialVsInput();
}

Sequence LayOutAfterDelay() {
  co_await Wait(kNextLayoutDelay);
  LayOut();
}

void ReadTutorialSteps(ThirdPersonInput& input) {
  if (!input.isGetPosition) {
    input.CamraHorizotalPositionPositiveX = input.CameraAngle + kCameraTurn;
    input.CamraHorizotalPositionNagitiveX = input.CameraAngle - kCameraTurn;
    input.isGetPosition = true;
  }
  const int step = Prefs::GetInt(keys::IsTutorial);
  if (step == 0 && (input.CameraAngle > input.CamraHorizotalPositionPositiveX ||
                    input.CameraAngle < input.CamraHorizotalPositionNagitiveX)) {
    Prefs::SetInt(keys::IsTutorial, 1);
    input.StartSequence(LayOutAfterDelay());
  }
  // The movement is right x stick across + forward x stick ahead, with right and forward the
  // camera's own (ThirdPersonInput::MoveDirection); its parts along them are the stick's two
  // axes, whichever way the camera looks.
  if (step == 1 && (input.Horizontal > kMovePush || input.Vertical > kMovePush)) {
    Prefs::SetInt(keys::IsTutorial, 2);
    input.StartSequence(LayOutAfterDelay());
  }
  if (step == 3 && input.GetButtonUp("Fire")) {
    Prefs::SetInt(keys::AxePress, 1);
    LayOut();
  }
}

}  // namespace

void InstallTutorialInputRule() {
  ThirdPersonInput::SetFrameRule(ReadTutorialSteps);
}

}  // namespace outbreak
