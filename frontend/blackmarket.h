#pragma once
// Five small grants paid for watching an advertisement. The grant is paid as the ad starts, not
// when it ends: a player who closes it at once keeps what was granted. Without an ad ready the
// buttons do nothing at all.
#include <string_view>

#include "frontend/top_bar_script.h"
#include "platform/engine/engine.h"

namespace outbreak {

class Blackmarket : public Component {
 public:
  Ref<TopBarScript> topBar;

  // The reward timers and the upgrade countdown's panel stay hidden while the market is open.
  void OnFrame() override;
  void buyCash();
  void buyGold();
  void buyHealth();
  void buyHealth2();
  void buyBomb();

  static void Describe(Reflect<Blackmarket>& r);

 private:
  void GrantWithAd(std::string_view key, int amount);
};

}  // namespace outbreak
