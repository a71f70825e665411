/*
 * Ends the level when the player reaches the gate, at once for level indexes above 1 and otherwise
 * through the level controller's delayed gate sequence.
 */
#include "scripting/gate_open.h"

#include "platform/engine/collider.h"
#include "scripting/level_controller.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void gateOpen::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  PlayPointSound(engine());
  const int level = PrefsManager::GetCurrentSelectedLevel();
  if (level > 1) {
    CompleteLevel();
    return;
  }
  // LevelCompete later switches slot 5 of the first list off.
  if (level == 0) LevelSlot(0, 5, true);
  if (levelController* controller = levelController::instance) controller->TriggerGate();
}

OUTBREAK_COMPONENT(gateOpen)

}  // namespace outbreak
