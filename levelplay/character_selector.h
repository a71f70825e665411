#pragma once
#include "platform/kit/character_selector_base.h"

namespace outbreak {

// A portrait button: takes control of its character and moves the arrow over it.
class CharacterSelector : public CharacterSelectorBase {
 public:
  static bool Switch;  // a portrait was pressed

  static void Describe(Reflect<CharacterSelector>& r) {
    r.about("A portrait button: takes control of its character and moves the arrow over it");
    r.base<CharacterSelectorBase>();
  }
  static void ResetClassState() { Switch = false; }

 protected:
  void OnSelected() override;
};

}  // namespace outbreak
