/*
 * Describes an inventory slot to Reflect.
 */
#include "frontend/inventory_item.h"

namespace outbreak {

void InventoryItem::Describe(Reflect<InventoryItem>& r) {
  r.about("One slot of the inventory: its name, the slot's image (which also carries the slot's "
          "button) and the two pictures scene data shows for an owned and a locked gun");
  r.field("Name", &InventoryItem::Name, "the item's name");
  // MarkOwnedGuns changes this image's sprite and looks for the Button on the same object, so
  // image and button must stay together; an unset image makes it skip the slot.
  r.field("SlotImage", &InventoryItem::SlotImage, "the slot the item is drawn in");
  r.field("image", &InventoryItem::image, "the item's picture");
  r.field("lockImage", &InventoryItem::lockImage, "shown over an item not yet bought");
}

OUTBREAK_RECORD(InventoryItem)

}  // namespace outbreak
