/*
 * Turns a trigger into a hand-over: the player's entry switches this point off and the bullets on,
 * and at level index 13 also starts the delayed door through level14CutSceneController.
 */
#include "scripting/enable_diable_point.h"

#include "platform/engine/collider.h"
#include "scripting/level14_cut_scene_controller.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void EnableDiablePoint::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  object().SetActive(false);
  SetActive(bullets, true);
  AdvanceArrow();
  // The door's delay runs on the controller, so it does not depend on this object, which is
  // inactive by now.
  if (PrefsManager::GetCurrentSelectedLevel() == 13) g();
}

void EnableDiablePoint::g() {
  if (level14CutSceneController* controller = level14CutSceneController::instance)
    controller->aoog();
}

void EnableDiablePoint::Describe(Reflect<EnableDiablePoint>& r) {
  r.about("A point the player reaches once: it hands over to the next object and moves the arrow "
          "on");
  r.field("bullets", &EnableDiablePoint::bullets,
          "the bullets switched on when the player reaches the point");
  r.call("g", &EnableDiablePoint::g);
}

OUTBREAK_COMPONENT(EnableDiablePoint)

}  // namespace outbreak
