/*
 * Funnels presses and scripted changes through one setter, so listeners hear real flips only.
 */
#include "platform/ui/toggle.h"

namespace outbreak {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the listeners run, so one that reads isOn() sees the new state.
  isOn_ = on;
  onValueChanged.Invoke(Value(on));
}

bool Toggle::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The opposite state always passes SetIsOn's equality check.
  SetIsOn(!isOn_);
  return true;
}

void Toggle::Describe(Reflect<Toggle>& r) {
  r.about("An on/off switch (sound, music, quality)");
  r.field("isOn", &Toggle::isOn_, "whether it is on");
  r.field("interactable", &Toggle::interactable, "whether a press flips it");
  r.field("onValueChanged", &Toggle::onValueChanged,
          "the calls made when it flips, with its new state");
  r.call("SetIsOn", &Toggle::SetIsOn);
  r.call("Click", &Toggle::Click);
}

OUTBREAK_COMPONENT(Toggle)

}  // namespace outbreak
