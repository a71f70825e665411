/*
 * Exposes the two row types to reflection, so that scene data can fill the shop's tables; the rows
 * carry data only.
 */
#include "frontend/shop_records.h"

namespace outbreak {

void Shop::Describe(Reflect<Shop>& r) {
  r.field("Item", &Shop::Item, "the items of this category");
}

void ShopChild::Describe(Reflect<ShopChild>& r) {
  r.field("ItemChild", &ShopChild::ItemChild, "the item's detail view");
  r.field("Name", &ShopChild::Name, "item name; the names below decide what the item grants");
  r.field("Price", &ShopChild::Price, "price in gold");
  r.field("RewardMoney", &ShopChild::RewardMoney, "cash granted by a money pack");
}

OUTBREAK_RECORD(Shop)
OUTBREAK_RECORD(ShopChild)

}  // namespace outbreak
