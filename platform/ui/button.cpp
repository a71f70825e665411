#include "platform/ui/button.h"

namespace outbreak {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

void Button::Describe(Reflect<Button>& r) {
  r.field("interactable", &Button::interactable);
  r.field("onClick", &Button::onClick);
  r.call("Click", &Button::Click);
}

OUTBREAK_COMPONENT(Button)

}  // namespace outbreak
