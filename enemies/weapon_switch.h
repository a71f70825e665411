#pragma once
#include "platform/engine/engine.h"

namespace outbreak {

// The button that flips between the primary and the secondary gun; only the pair 1 and 2.
class weaponSwitch : public Component {
 public:
  void SwitchGun();

  static void Describe(Reflect<weaponSwitch>& r);

 private:
  bool a = false;  // the primary gun was selected here last
};

}  // namespace outbreak
