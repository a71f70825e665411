/*
 * Hides the night-vision effect at start and shows it, with the point sound, when the player walks
 * in.
 */
#include "scripting/goggle_script.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void goggleScript::OnStart() {
  SetActive(nightvision, false);
}

void goggleScript::OnTriggerEnter(Collider& other) {
  // Other colliders, such as an enemy's, must not turn the effect on.
  if (!IsPlayer(other.object())) return;
  PlayPointSound(engine());
  SetActive(nightvision, true);
}

void goggleScript::Describe(Reflect<goggleScript>& r) {
  r.about("Night-vision goggles: walking into them switches the night vision on");
  r.field("nightvision", &goggleScript::nightvision, "the night-vision effect");
}

OUTBREAK_COMPONENT(goggleScript)

}  // namespace outbreak
