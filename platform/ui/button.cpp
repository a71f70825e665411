/*
 * Runs a button's two event lists and registers its fields and calls. Click tests the button's
 * state before it fires, Release does not, so a handler that locks the button during the press
 * cannot hold back the release.
 */
#include "platform/ui/button.h"

namespace outbreak {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  // True reports that the press was taken, whatever the calls in the list then did.
  onClick.Invoke();
  return true;
}

void Button::Release() {
  onRelease.Invoke();
}

void Button::Describe(Reflect<Button>& r) {
  r.about("A push button. `interactable` false is how the game shows a locked or spent button");
  r.field("interactable", &Button::interactable,
          "whether a press acts; a button that is not is drawn dimmed");
  r.field("onClick", &Button::onClick, "the calls made as a finger comes down on the button");
  r.field("onRelease", &Button::onRelease,
          "the calls made as the finger lifts again, for buttons that act while held");
  r.call("Click", &Button::Click);
  r.call("Release", &Button::Release);
}

OUTBREAK_COMPONENT(Button)

}  // namespace outbreak
