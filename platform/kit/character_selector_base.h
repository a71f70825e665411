#pragma once
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

class CharacterSwitcher;

// A portrait button: a press hands control to the portrait's character. Pressing the portrait
// of the character already controlled also opens its dialog. What else a press does is the
// derived portrait's OnSelected, run after the switch.
class CharacterSelectorBase : public Component {
 public:
  int Index = 0;  // the character's index in the switcher
  Ref<CharacterSwitcher> Switcher;
  Ref<SceneObject> Dialog;

  // Bound to the portrait's click list.
  void Press();

  static void Describe(Reflect<CharacterSelectorBase>& r);

 protected:
  virtual void OnSelected() = 0;
};

}  // namespace outbreak
