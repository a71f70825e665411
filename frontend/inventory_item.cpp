#include "frontend/inventory_item.h"

namespace outbreak {

void InventoryItem::Describe(Reflect<InventoryItem>& r) {
  r.about("One slot of the inventory: its name, the slot's image (which also carries the slot's "
          "button) and the two pictures scene data shows for an owned and a locked gun");
  r.field("Name", &InventoryItem::Name);
  r.field("SlotImage", &InventoryItem::SlotImage);
  r.field("image", &InventoryItem::image);
  r.field("lockImage", &InventoryItem::lockImage);
}

OUTBREAK_RECORD(InventoryItem)

}  // namespace outbreak
