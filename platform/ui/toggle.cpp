#include "platform/ui/toggle.h"

namespace outbreak {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(Value(on));
}

bool Toggle::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::Describe(Reflect<Toggle>& r) {
  r.about("An on/off switch (sound, music, quality)");
  r.field("isOn", &Toggle::isOn_);
  r.field("interactable", &Toggle::interactable);
  r.field("onValueChanged", &Toggle::onValueChanged);
  r.call("SetIsOn", &Toggle::SetIsOn);
  r.call("Click", &Toggle::Click);
}

OUTBREAK_COMPONENT(Toggle)

}  // namespace outbreak
