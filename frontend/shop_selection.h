#pragma once
// The main shop panel: five categories of three items bought with gold. Money packs pay cash,
// health and bomb packs fill the stock a level draws on; the other two categories are shown
// without a buy button. The item waiting to be bought is kept in the profile ("BuyMoney").
#include <vector>

#include "frontend/shop_records.h"
#include "levelplay/info_dialoge.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class ShopSelection : public Component {
 public:
  static Ref<ShopSelection> instance;

  std::vector<Shop> ShopSelectionNew;   // the item tiles, 3 per category
  std::vector<ShopChild> ShopChildNew;  // the items, same indices
  Ref<Text> CurrentSelectedItemPrice;
  Ref<SceneObject> BuyButton;
  Ref<InfoDialoge> InformationPanel;
  std::vector<Ref<SceneObject>> Selectors;        // one highlight per category
  std::vector<Ref<SceneObject>> Child_Selectors;  // one highlight per item

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnRemove() override;

  void ShopselectionUI(int c);
  void ChildselectionUI(int i);
  void BuyMoney();
  // The price label shows item `i`'s price (the level list opens a category with its first price).
  void ShowPriceOf(int i);
  // The cash of the money pack that costs `gold`, 0 when no pack costs that much.
  int CashForGold(int gold) const;

  static void Describe(Reflect<ShopSelection>& r);
  static void ResetClassState() { instance.reset(); }

 private:
  static constexpr int kCategories = 5;
  static constexpr int kItemsPerCategory = 3;
  static bool Buyable(int category) { return category == 0 || category == 2 || category == 3; }
  bool IsItem(int i) const { return i >= 0 && static_cast<size_t>(i) < ShopChildNew.size(); }
  void ShowOnlyItem(int i);
  void RefreshTopBar();

  // A category opened before the panel's first frame (the level list's health and bomb
  // buttons open the shop on their category) is the one the panel starts on.
  bool opened_ = false;
};

}  // namespace outbreak
