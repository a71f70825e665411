#pragma once
// The money notice of the scene data: hidden when it comes on, shown on demand.
#include "platform/engine/engine.h"

namespace outbreak {

class MoneyAddAnimation : public Component {
 public:
  Ref<SceneObject> MoneyADDTextPanal;
  Ref<SceneObject> MoneyText;

  void OnEnable() override;
  // Shows the panel; the amount is the panel's own text, not written here.
  void ShowMoneyText(int Money);

  static void Describe(Reflect<MoneyAddAnimation>& r);
};

}  // namespace outbreak
