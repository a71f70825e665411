#pragma once
// Rows of the shop's tables: an item tile, and an item's detail view, name, gold price and the
// cash a money pack pays. The names decide what an item grants.
#include <string>

#include "platform/engine/reflect.h"

namespace outbreak {

struct Shop {
  Ref<SceneObject> Item;

  static void Describe(Reflect<Shop>& r);
};

struct ShopChild {
  Ref<SceneObject> ItemChild;
  std::string Name;
  int Price = 0;
  int RewardMoney = 0;

  static void Describe(Reflect<ShopChild>& r);
};

}  // namespace outbreak
