/*
 * Hands over from this point to the next when the player enters it, moving the arrow on as well.
 * Separately it keeps the live-enemy count up to date each frame.
 */
#include "scripting/level19_controller.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void level19Controller::OnFrame() {
  totalEnemes = LiveEnemies(engine());
  if (totalEnemes == 1) lastEnemyPending_ = false;
}

void level19Controller::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  // The rest of the method still runs after this: deactivating the object does not end the current
  // call.
  object().SetActive(false);
  SetActive(NextPoint, true);
  AdvanceArrow();
}

void level19Controller::Describe(Reflect<level19Controller>& r) {
  r.about("A point of level 18 that hands over to the next one when the player reaches it");
  r.field("totalEnemes", &level19Controller::totalEnemes, "live enemies, refreshed every frame");
  r.field("NextPoint", &level19Controller::NextPoint, "the point switched on next");
}

OUTBREAK_COMPONENT(level19Controller)

}  // namespace outbreak
