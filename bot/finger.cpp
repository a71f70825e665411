/*
 * Searches a scene tree depth first for a pressable button and taps it through the button's own
 * Click and Release; both searches share one walk and differ only in their predicate.
 */
#include "bot/finger.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"

namespace outbreak {

namespace {

bool Reachable(const Button& button) {
  return button.interactable && button.isActiveAndEnabled();
}

template <class Pred>
Button* FirstButton(SceneObject& object, Pred& pred) {
  // An inactive object rules out its whole branch, so its children are not visited.
  if (!object.activeInHierarchy()) return nullptr;
  if (Button* button = object.GetComponent<Button>(); button && Reachable(*button) && pred(*button))
    return button;
  for (const auto& child : object.children())
    if (Button* found = FirstButton(*child, pred)) return found;
  return nullptr;
}

}  // namespace

bool Tap(Button* button) {
  // A refused click returns here, so Release only ever follows a press that was taken.
  if (!button || !button->Click()) return false;
  button->Release();
  return true;
}

bool Tap(SceneObject* object) {
  return object && Tap(object->GetComponent<Button>());
}

Button* ReachableButtonCalling(SceneObject& root, std::string_view call) {
  auto calls = [call](const Button& button) {
    for (const auto& entry : button.onClick.calls)
      if (entry.call == call) return true;
    return false;
  };
  return FirstButton(root, calls);
}

Button* ReachableButton(SceneObject& root) {
  auto any = [](const Button&) { return true; };
  return FirstButton(root, any);
}

}  // namespace outbreak
