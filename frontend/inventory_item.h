#pragma once
// One slot of the inventory: its name, the slot's image (which also carries the slot's button)
// and the two pictures scene data shows for an owned and a locked gun.
#include <string>

#include "platform/engine/reflect.h"
#include "platform/ui/image.h"

namespace outbreak {

struct InventoryItem {
  std::string Name;
  Ref<Image> SlotImage;
  std::string image;
  std::string lockImage;

  static void Describe(Reflect<InventoryItem>& r);
};

}  // namespace outbreak
