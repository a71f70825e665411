#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace outbreak {

// The rounds of the gun in the player's hands, beside the weapon buttons: what is in the
// magazine and what is left to reload with ("12 / 60", "Reloading" while it reloads). Hidden
// while the player holds no gun (empty hands, the axe).
class AmmoCounter : public Component {
 public:
  Ref<Text> roundsText;

  void OnFrame() override;

  static void Describe(Reflect<AmmoCounter>& r);
};

}  // namespace outbreak
