/*
 * Shows the item's object each time the component is enabled and hides it when the player enters
 * the trigger, so enabling the point again brings the item back.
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
  r.about("An item lying about: it shows when its point comes on and goes when the player reaches "
          "it");
  r.field("Object", &PickItem::Object,
          "shown while the item waits, taken away when the player walks in");
}

OUTBREAK_COMPONENT(PickItem)

}  // namespace outbreak
