/*
 * Sells cash for gold at rates taken from a shop object. OnStart writes the offers on the labels,
 * and each button handler reaches Take with its index and gold amount. Take prices the trade
 * through CashFor, as the labels do, then either moves both balances in Prefs or shows a notice
 * that notpanelOFf hides again.
 */
#include "frontend/buy_gold.h"

#include <algorithm>
#include <string>

#include "frontend/panel_helpers.h"
#include "frontend/purchase.h"
#include "frontend/shop_selection.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

void buyGold::OnStart() {
  // The shorter of the two lists ends the loop, so a surplus label keeps its text.
  for (size_t i = 0; i < labels.size() && i < std::size(kGold); ++i)
    SetText(labels[i], std::to_string(kGold[i]) + " Gold: " + std::to_string(CashFor(kGold[i])) + " Cash");
}

int buyGold::CashFor(int gold) const {
  return shop ? shop->CashForGold(gold) : 0;
}

// Whatever the threshold says, the balance must also cover what is taken: gold never goes
// below zero. A button whose price no money pack has sells nothing, so it takes nothing either.
void buyGold::Take(size_t button, int gold) {
  const int cash = CashFor(gold);
  if (cash <= 0) return;
  // The larger number wins: with Cash[1] at 80 the 50-gold button needs 80 but takes 50, and with
  // 30 it needs 50.
  const int threshold = button < Cash.size() ? std::max(Cash[button], gold) : gold;
  if (CanAfford(keys::Gold, threshold)) {
    Pay(keys::Gold, gold);
    Prefs::AddInt(keys::Cash, cash);
    return;
  }
  SetActive(notEnoughCash, true);
  // The string has to match the name registered in Describe.
  CallLater("notpanelOFf", 1.0f);
}

void buyGold::notpanelOFf() {
  SetActive(notEnoughCash, false);
}

void buyGold::Describe(Reflect<buyGold>& r) {
  r.about("Three buttons that take 20, 50 or 100 gold from a player whose balance reaches the "
          "button's threshold, and pay the cash the shop's money pack of that price pays");
  r.field("Cash", &buyGold::Cash, "the least gold balance each of the three buttons asks for");
  r.field("notEnoughCash", &buyGold::notEnoughCash, "shown when the player lacks the cash");
  r.field("shop", &buyGold::shop, "whose money packs set the rate");
  r.field("labels", &buyGold::labels, "one per button: \"20 Gold: 1000 Cash\"");
  r.call("buyFrom20Gold", &buyGold::buyFrom20Gold);
  r.call("buyFrom50Gold", &buyGold::buyFrom50Gold);
  r.call("buyFrom100Gold", &buyGold::buyFrom100Gold);
  r.call("notpanelOFf", &buyGold::notpanelOFf);
}

OUTBREAK_COMPONENT(buyGold)

}  // namespace outbreak
