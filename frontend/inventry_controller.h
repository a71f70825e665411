#pragma once
// The inventory panel: the guns the player owns; the one picked is carried into the next level.
#include <string>
#include <vector>

#include "frontend/inventory_item.h"
#include "frontend/panel_switches.h"
#include "frontend/top_bar_script.h"
#include "levelplay/info_dialoge.h"

namespace outbreak {

class InventryController : public PanelSwitches {
 public:
  Ref<TopBarScript> topBar;
  Ref<InfoDialoge> infoDialoge;
  std::vector<InventoryItem> Gun;
  std::vector<std::string> GunsImage;  // the owned picture of each slot's gun, same order

  void OnStart() override;

  void onBtnClickGun(int x);
  void PrivacyPolicyBtn();

  static void Describe(Reflect<InventryController>& r);

 private:
  void MarkOwnedGuns();
};

}  // namespace outbreak
