#pragma once
// The rate screen: it opens the game's page on the store. Once the player chose to rate, the
// level end offers it no more.
#include "platform/engine/engine.h"

namespace outbreak {

class RateUs : public Component {
 public:
  Ref<SceneObject> likeScreen;
  Ref<SceneObject> rateScreen;

  static constexpr int kRated = 3;

  void OnEnable() override;
  void RateUsButton();
  void SetRatePref();

  static void Describe(Reflect<RateUs>& r);
};

}  // namespace outbreak
