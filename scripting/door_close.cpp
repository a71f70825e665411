/*
 * Finds the door's animator once at start and fires its closing trigger when the player leaves the
 * collider.
 */
#include "scripting/door_close.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void DoorClose::OnStart() {
  animator_ = Ref<Animator>(AnimatorOf(Door));
}

void DoorClose::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other.object())) return;
  // Without an animator on the door the exit is ignored.
  if (animator_) animator_->SetTrigger("Closing");
}

void DoorClose::Describe(Reflect<DoorClose>& r) {
  r.about("Closes a door behind the player as it leaves the doorway");
  r.field("Door", &DoorClose::Door, "the door that closes");
}

OUTBREAK_COMPONENT(DoorClose)

}  // namespace outbreak
