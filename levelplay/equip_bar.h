#pragma once
#include "platform/kit/press_button_bar.h"

namespace outbreak {

// The melee button: equips the slot holding its target weapon.
class EquipBar : public PressButtonBar {
 public:
  static void Describe(Reflect<EquipBar>& r) {
    r.about("The melee button: equips the slot holding its target weapon");
    r.base<PressButtonBar>();
  }

 protected:
  void OnPress() override;
};

}  // namespace outbreak
