/*
 * Gives derived weapon buttons two helpers for showing and hiding objects, and registers the
 * shared fields and calls. Press and Release forward to virtual functions, so what they do is
 * decided by the derived class.
 */
#include "platform/kit/press_button_bar.h"

#include "platform/kit/character_motor.h"

namespace outbreak {

void PressButtonBar::SetAllActive(const std::vector<Ref<SceneObject>>& list, bool active) {
  for (const Ref<SceneObject>& o : list)
    if (o) o->SetActive(active);
}

void PressButtonBar::SetActiveAt(const std::vector<Ref<SceneObject>>& list, size_t index,
                                 bool active) {
  // The range test must come first, because indexing a vector past its end is undefined; with two
  // entries, index 2 simply does nothing.
  if (index < list.size() && list[index]) list[index]->SetActive(active);
}

void PressButtonBar::Describe(Reflect<PressButtonBar>& r) {
  r.about("An on-screen weapon button: a press acts on a character's motor and target item, and "
          "shows or hides the objects of its two lists");
  r.field("EnableButton", &PressButtonBar::EnableButton, "objects a press may show");
  r.field("DisableButton", &PressButtonBar::DisableButton, "objects a press may hide");
  r.field("bomb", &PressButtonBar::bomb, "the grenade marker");
  r.field("Motor", &PressButtonBar::Motor, "the character whose held button the bar fills for");
  r.field("Target", &PressButtonBar::Target,
          "the item the button selects: a gun's or a weapon's object");
  // The public Press is registered, since OnPress is protected.
  r.call("Press", &PressButtonBar::Press);
  r.call("Release", &PressButtonBar::Release);
}

OUTBREAK_COMPONENT(PressButtonBar)

}  // namespace outbreak
