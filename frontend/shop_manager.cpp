#include "frontend/shop_manager.h"

namespace outbreak {

void ShopManager::Describe(Reflect<ShopManager>& r) { r.base<PanelSwitches>(); }

OUTBREAK_COMPONENT(ShopManager)

}  // namespace outbreak
