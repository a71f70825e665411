#include "frontend/buy_gold.h"

#include <algorithm>

#include "frontend/panel_helpers.h"
#include "frontend/purchase.h"
#include "profile/prefs_keys.h"

namespace outbreak {

// Whatever the threshold says, the balance must also cover what is taken: gold never goes
// below zero.
void buyGold::Take(size_t button, int gold) {
  const int threshold = button < Cash.size() ? std::max(Cash[button], gold) : gold;
  if (CanAfford(keys::Gold, threshold)) {
    Pay(keys::Gold, gold);
    return;
  }
  SetActive(notEnoughCash, true);
  CallLater("notpanelOFf", 1.0f);
}

void buyGold::notpanelOFf() {
  SetActive(notEnoughCash, false);
}

void buyGold::Describe(Reflect<buyGold>& r) {
  r.field("Cash", &buyGold::Cash);
  r.field("notEnoughCash", &buyGold::notEnoughCash);
  r.call("buyFrom20Gold", &buyGold::buyFrom20Gold);
  r.call("buyFrom50Gold", &buyGold::buyFrom50Gold);
  r.call("buyFrom100Gold", &buyGold::buyFrom100Gold);
  r.call("notpanelOFf", &buyGold::notpanelOFf);
}

OUTBREAK_COMPONENT(buyGold)

}  // namespace outbreak
