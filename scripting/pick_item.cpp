/*
 * Shows Object each time the component is enabled and hides it when the player enters the trigger.
 */
#include "scripting/pick_item.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void PickItem::OnEnable() {
  SetActive(Object, true);
}

void PickItem::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other.object())) SetActive(Object, false);
}

void PickItem::Describe(Reflect<PickItem>& r) {
  r.field("Object", &PickItem::Object);
}

OUTBREAK_COMPONENT(PickItem)

}  // namespace outbreak
