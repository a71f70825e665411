#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

class CharacterMotor;

// An on-screen weapon button: a press acts on a character's motor and target item, and shows
// or hides the objects of its two lists. What a press does is the derived button's OnPress, and
// what lifting the finger off it does its OnRelease; the lists change only when it says so.
class PressButtonBar : public Component {
 public:
  std::vector<Ref<SceneObject>> EnableButton;   // objects a press may show
  std::vector<Ref<SceneObject>> DisableButton;  // objects a press may hide
  Ref<SceneObject> bomb;                        // the grenade marker
  Ref<CharacterMotor> Motor;
  Ref<SceneObject> Target;  // the item the button selects: a gun's or a weapon's object

  // Bound to the button's click list, and to its release list.
  void Press() { OnPress(); }
  void Release() { OnRelease(); }

  static void Describe(Reflect<PressButtonBar>& r);

 protected:
  virtual void OnPress() = 0;
  virtual void OnRelease() {}

  // Every object of a list, or only its entry `index` when the list has one; missing objects
  // are skipped.
  static void SetAllActive(const std::vector<Ref<SceneObject>>& list, bool active);
  static void SetActiveAt(const std::vector<Ref<SceneObject>>& list, size_t index, bool active);
};

}  // namespace outbreak
