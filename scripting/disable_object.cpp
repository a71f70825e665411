/*
 * Passes three events, enable, disable and the player's entry, to one test that deactivates the
 * target if the event is the configured one.
 */
#include "scripting/disable_object.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

// The enum is written with its namespace because the member of the same name hides it inside the
// class. Set to Trigger_Disable, for example, the object ignores its own enabling and disabling.
void DisableObject::When(outbreak::DisableObjects moment) {
  if (DisableObjects == moment) SetActive(Object, false);
}

void DisableObject::OnEnable() {
  When(outbreak::DisableObjects::WhenEnabled);
}
void DisableObject::OnDisable() {
  When(outbreak::DisableObjects::WhenDisabled);
}

void DisableObject::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other.object())) When(outbreak::DisableObjects::Trigger_Disable);
}

void DisableObject::Describe(Reflect<DisableObject>& r) {
  r.about("A switch that can deactivate another object when it comes on, when the player walks "
          "in, or when it goes off");
  r.field("Object", &DisableObject::Object, "the object it switches off");
  r.field("DisableObjects", &DisableObject::DisableObjects, "the objects it switches off");
}

OUTBREAK_COMPONENT(DisableObject)

}  // namespace outbreak
