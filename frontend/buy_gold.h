#pragma once
// Three buttons that take 20, 50 or 100 gold from a player whose balance reaches the button's
// threshold, and pay the cash the shop's money pack of that price pays. Each button's label says
// what it gives for what it takes.
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class ShopSelection;

class buyGold : public Component {
 public:
  std::vector<int> Cash;  // the least gold balance each of the three buttons asks for
  Ref<SceneObject> notEnoughCash;
  Ref<ShopSelection> shop;        // whose money packs set the rate
  std::vector<Ref<Text>> labels;  // one per button: "20 Gold: 1000 Cash"

  void OnStart() override;

  void buyFrom20Gold() { Take(0, kGold[0]); }
  void buyFrom50Gold() { Take(1, kGold[1]); }
  void buyFrom100Gold() { Take(2, kGold[2]); }
  void notpanelOFf();

  static void Describe(Reflect<buyGold>& r);

 private:
  static constexpr int kGold[] = {20, 50, 100};
  void Take(size_t button, int gold);
  int CashFor(int gold) const;
};

}  // namespace outbreak
