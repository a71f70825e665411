/*
 * Runs the shop panel from a category to an item to a purchase. Opening a category or picking an
 * item updates the tiles, highlights and price, and stores the item's index in the profile when
 * its category can be bought. BuyMoney takes no argument: it reads that index back, looks the
 * item's name up in the grant table, and moves the balances. Items are numbered across all
 * categories, three to each, and the tiles, items and item highlights share that numbering.
 */
#include "frontend/shop_selection.h"

#include <array>
#include <string>

#include "frontend/panel_helpers.h"
#include "frontend/purchase.h"
#include "frontend/top_bar_script.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/reward_timers.h"

namespace outbreak {
namespace {

constexpr const char* kNotEnoughGold = "You Dont have Enough Gold";

// One row ties an item name to the profile balance it raises and by how much.
struct Grant {
  const char* name;
  std::string_view key;
  int amount;  // 0: the item's own RewardMoney in cash
};

// What an item grants is decided by its name alone.
constexpr std::array<Grant, 9> kGrants{{
    {"MoneyPack1", keys::Cash, 0},
    {"MoneyPack2", keys::Cash, 0},
    {"MoneyPack3", keys::Cash, 0},
    {"Health Pack 1", keys::HealthQuantity, 2},
    {"Health Pack 2", keys::HealthQuantity, 4},
    {"Health Pack 3", keys::HealthQuantity, 8},
    {"Bomb Pack 1", keys::BombQuantity, 8},
    {"Bomb Pack 2", keys::BombQuantity, 8},
    {"Bomb Pack 3", keys::BombQuantity, 6},
}};

// The match is exact, including case and spaces, so renaming an item in the scene data without
// changing the table makes it unsellable. The pointer stays valid, as the table is a constant.
const Grant* GrantNamed(const std::string& name) {
  for (const Grant& grant : kGrants)
    if (name == grant.name) return &grant;
  return nullptr;
}

}  // namespace

Ref<ShopSelection> ShopSelection::instance;

void ShopSelection::OnCreate() {
  instance = Ref<ShopSelection>(this);
}

void ShopSelection::OnRemove() {
  // Clears the shared reference only while it still points here, so a panel created later keeps
  // its place.
  if (instance.get() == this) instance.reset();
}

void ShopSelection::OnStart() {
  RefreshTopBar();
  // Without this check the first start would throw away a category another screen had already
  // opened and go back to category 0.
  if (opened_) return;
  ShowPriceOf(0);
  ShopselectionUI(0);
}

void ShopSelection::OnFrame() {
  HideRewardTimersAndUpgrade();
}

void ShopSelection::ShopselectionUI(int c) {
  if (c < 0 || c >= kCategories) return;
  opened_ = true;
  SetActive(BuyButton, Buyable(c));
  // Category 2 starts at item 6 and covers items 6, 7 and 8.
  const int first = kItemsPerCategory * c;
  ShowOnlyItem(first);
  // The label goes with the item on show, never with the one of the category left behind.
  ShowPriceOf(first);
  ShowOnly(Selectors, c);
  for (size_t i = 0; i < ShopSelectionNew.size(); ++i) {
    const int item = static_cast<int>(i);
    SetActive(ShopSelectionNew[i].Item, item >= first && item < first + kItemsPerCategory);
  }
  // A category without a buy button leaves the stored index as it was; the hidden button keeps
  // that older item from being bought from here.
  if (Buyable(c)) Prefs::SetInt(keys::BuyMoney, first);
}

void ShopSelection::ChildselectionUI(int i) {
  if (!IsItem(i)) return;
  ShowOnlyItem(i);
  ShowPriceOf(i);
  // Integer division gives the item's category: item 7 belongs to category 2.
  if (Buyable(i / kItemsPerCategory)) Prefs::SetInt(keys::BuyMoney, i);
}

// An index that matches no entry hides all the detail views and highlights.
void ShopSelection::ShowOnlyItem(int i) {
  for (size_t k = 0; k < ShopChildNew.size(); ++k)
    SetActive(ShopChildNew[k].ItemChild, static_cast<int>(k) == i);
  ShowOnly(Child_Selectors, i);
}

void ShopSelection::ShowPriceOf(int i) {
  if (IsItem(i)) SetText(CurrentSelectedItemPrice, std::to_string(ShopChildNew[i].Price));
}

void ShopSelection::BuyMoney() {
  const int i = Prefs::GetInt(keys::BuyMoney);
  // The index comes from the profile, so it is checked against the list the scene holds now.
  if (!IsItem(i)) return;
  const ShopChild& item = ShopChildNew[i];
  const Grant* grant = GrantNamed(item.Name);
  if (!grant) return;  // an item the shop does not know takes no gold
  if (!CanAfford(keys::Gold, item.Price)) {
    if (InformationPanel) InformationPanel->ShowInformation(kNotEnoughGold);
    return;
  }
  Pay(keys::Gold, item.Price);
  // "Health Pack 2" adds 4 to the health stock, while a money pack, whose amount is 0, adds its
  // own RewardMoney to the cash.
  Prefs::AddInt(grant->key, grant->amount == 0 ? item.RewardMoney : grant->amount);
  RefreshTopBar();
}

int ShopSelection::CashForGold(int gold) const {
  for (const ShopChild& item : ShopChildNew) {
    const Grant* grant = GrantNamed(item.Name);
    // Requiring the cash key keeps a health or bomb pack of the same price from matching; if two
    // money packs share a price, the first one counts.
    if (grant && grant->key == keys::Cash && item.Price == gold) return item.RewardMoney;
  }
  return 0;
}

void ShopSelection::RefreshTopBar() {
  if (TopBarScript::instance) TopBarScript::instance->Initialization();
}

void ShopSelection::Describe(Reflect<ShopSelection>& r) {
  r.about("The main shop panel: five categories of three items bought with gold");
  r.field("ShopSelectionNew", &ShopSelection::ShopSelectionNew, "the item tiles, 3 per category");
  r.field("ShopChildNew", &ShopSelection::ShopChildNew, "the items, same indices");
  r.field("CurrentSelectedItemPrice", &ShopSelection::CurrentSelectedItemPrice,
          "the price of the item viewed");
  r.field("BuyButton", &ShopSelection::BuyButton, "buys the item viewed");
  r.field("InformationPanel", &ShopSelection::InformationPanel, "tells what the item viewed is");
  r.field("Selectors", &ShopSelection::Selectors, "one highlight per category");
  r.field("Child_Selectors", &ShopSelection::Child_Selectors, "one highlight per item");
  r.call("ShopselectionUI", &ShopSelection::ShopselectionUI);
  r.call("ChildselectionUI", &ShopSelection::ChildselectionUI);
  r.call("BuyMoney", &ShopSelection::BuyMoney);
}

OUTBREAK_COMPONENT(ShopSelection)

}  // namespace outbreak
