#pragma once
// The shop panel. Its panel switches are the inventory's; what the shop sells comes with the
// shop's own rules.
#include "frontend/panel_switches.h"

namespace outbreak {

class ShopManager : public PanelSwitches {
 public:
  static void Describe(Reflect<ShopManager>& r);
};

}  // namespace outbreak
