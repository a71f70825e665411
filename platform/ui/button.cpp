#include "platform/ui/button.h"

namespace outbreak {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

void Button::Release() {
  onRelease.Invoke();
}

void Button::Describe(Reflect<Button>& r) {
  r.about("A push button. `interactable` false is how the game shows a locked or spent button");
  r.field("interactable", &Button::interactable);
  r.field("onClick", &Button::onClick);
  r.field("onRelease", &Button::onRelease);
  r.call("Click", &Button::Click);
  r.call("Release", &Button::Release);
}

OUTBREAK_COMPONENT(Button)

}  // namespace outbreak
