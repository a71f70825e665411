/*
 * Holds the list helpers that derived buttons can call from OnPress or OnRelease, and lists the
 * shared references and both calls by name.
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
  // The bounds test comes first because it guards the element read: in a list of two, index 2 does
  // nothing.
  if (index < list.size() && list[index]) list[index]->SetActive(active);
}

void PressButtonBar::Describe(Reflect<PressButtonBar>& r) {
  r.field("EnableButton", &PressButtonBar::EnableButton);
  r.field("DisableButton", &PressButtonBar::DisableButton);
  r.field("bomb", &PressButtonBar::bomb);
  r.field("Motor", &PressButtonBar::Motor);
  r.field("Target", &PressButtonBar::Target);
  r.call("Press", &PressButtonBar::Press);
  r.call("Release", &PressButtonBar::Release);
}

OUTBREAK_COMPONENT(PressButtonBar)

}  // namespace outbreak
