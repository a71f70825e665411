#pragma once
// Three buttons that take 20, 50 or 100 gold from a player whose balance reaches the button's
// threshold. They grant nothing in return; that is how the game has always shipped them.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class buyGold : public Component {
 public:
  std::vector<int> Cash;  // the least gold balance each of the three buttons asks for
  Ref<SceneObject> notEnoughCash;

  void buyFrom20Gold() { Take(0, 20); }
  void buyFrom50Gold() { Take(1, 50); }
  void buyFrom100Gold() { Take(2, 100); }
  void notpanelOFf();

  static void Describe(Reflect<buyGold>& r);

 private:
  void Take(size_t button, int gold);
};

}  // namespace outbreak
