#pragma once
// The shop panel's exchange: three fixed packs that turn gold into cash, beside the panel
// switches it shares with the inventory.
#include "frontend/panel_switches.h"
#include "frontend/top_bar_script.h"
#include "levelplay/info_dialoge.h"

namespace outbreak {

class ShopManager : public PanelSwitches {
 public:
  Ref<TopBarScript> topBar;
  Ref<InfoDialoge> infoDialoge;

  // `pack` is the gold the pack costs: 50, 150 or 300.
  void BuyMoney(int pack);

  static void Describe(Reflect<ShopManager>& r);
};

}  // namespace outbreak
