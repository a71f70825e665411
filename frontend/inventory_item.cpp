/*
 * Registers the four fields of an inventory slot by name, so that the record can be handled
 * through reflection.
 */
#include "frontend/inventory_item.h"

namespace outbreak {

void InventoryItem::Describe(Reflect<InventoryItem>& r) {
  r.field("Name", &InventoryItem::Name);
  r.field("SlotImage", &InventoryItem::SlotImage);
  r.field("image", &InventoryItem::image);
  r.field("lockImage", &InventoryItem::lockImage);
}

OUTBREAK_RECORD(InventoryItem)

}  // namespace outbreak
