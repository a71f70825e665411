/*
 * Registers the fields of the shop's two row types by name, so that tables of them can be
 * described as data.
 */
#include "frontend/shop_records.h"

namespace outbreak {

void Shop::Describe(Reflect<Shop>& r) {
  r.field("Item", &Shop::Item);
}

void ShopChild::Describe(Reflect<ShopChild>& r) {
  r.field("ItemChild", &ShopChild::ItemChild);
  r.field("Name", &ShopChild::Name);
  r.field("Price", &ShopChild::Price);
  r.field("RewardMoney", &ShopChild::RewardMoney);
}

OUTBREAK_RECORD(Shop)
OUTBREAK_RECORD(ShopChild)

}  // namespace outbreak
