/*
 * Switches one object on at one chosen moment: each engine callback reports its own moment to
 * When, which acts on a match with enableObjects.
 */
#include "scripting/enable_object.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

// Only ever switches on: with Trigger_Enable set, going inactive reports WhenDisabled, which does
// not match, so Object keeps its state.
void EnableObject::When(EnableObjects moment) {
  if (enableObjects == moment) SetActive(Object, true);
}

void EnableObject::OnEnable() {
  When(EnableObjects::WhenEnabled);
}
void EnableObject::OnDisable() {
  When(EnableObjects::WhenDisabled);
}

void EnableObject::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other.object())) When(EnableObjects::Trigger_Enable);
}

void EnableObject::Describe(Reflect<EnableObject>& r) {
  r.about("A switch that can activate another object when it comes on, when the player walks in, "
          "or when it goes off");
  r.field("Object", &EnableObject::Object, "the object it switches on");
  r.field("enableObjects", &EnableObject::enableObjects, "the objects it switches on");
}

OUTBREAK_COMPONENT(EnableObject)

}  // namespace outbreak
