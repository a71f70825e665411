/*
 * Trades gold for cash at three fixed rates. BuyMoney finds the pack by its gold price, checks the
 * balance, moves both amounts in the profile and then has the top bar refresh. Whatever the
 * outcome, the click sounds last.
 */
#include "frontend/shop_manager.h"

#include <array>

#include "frontend/front_end_ui.h"
#include "frontend/purchase.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr const char* kNotEnough = "You Dont have Enough Cash";

struct Pack {
  int gold;
  int cash;
};
constexpr std::array<Pack, 3> kPacks{{{50, 1000}, {150, 5000}, {300, 10000}}};

}  // namespace

// A pack asks for at least the gold it charges, so the exchange never leaves a debt.
void ShopManager::BuyMoney(int pack) {
  if (Prefs::GetInt(keys::Gold) >= 0) {
    // Stays null when no pack has this price, which then gets the same refusal as too little gold.
    const Pack* chosen = nullptr;
    for (const Pack& each : kPacks)
      if (each.gold == pack) chosen = &each;
    if (chosen && CanAfford(keys::Gold, chosen->gold)) {
      // With 200 gold, pack 150 adds 5000 cash and leaves 50 gold; the top bar is refreshed only
      // after both balances have changed.
      Prefs::AddInt(keys::Cash, chosen->cash);
      Pay(keys::Gold, chosen->gold);
      if (topBar) topBar->Initialization();
    } else if (infoDialoge) {
      infoDialoge->ShowInformation(kNotEnough);
    }
  }
  front_end::Click(buttonAudioSource);
}

void ShopManager::Describe(Reflect<ShopManager>& r) {
  r.about("The shop panel's exchange: three fixed packs that turn gold into cash, beside the "
          "panel switches it shares with the inventory");
  r.base<PanelSwitches>();
  r.field("topBar", &ShopManager::topBar, "the top bar, told when the cash or gold changes");
  r.field("infoDialoge", &ShopManager::infoDialoge,
          "the dialog that tells of refusals and purchases");
  r.call("BuyMoney", &ShopManager::BuyMoney);
}

OUTBREAK_COMPONENT(ShopManager)

}  // namespace outbreak
