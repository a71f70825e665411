/*
 * Finds buttons that can be pressed at this moment and presses them through the input queue.
 * Searches and taps both ask the screen layout whether an object can be reached, so a tap checks
 * again even after a search found the button.
 */
#include "bot/finger.h"

#include "platform/engine/scene_object.h"
#include "platform/input/game_input.h"
#include "platform/ui/button.h"

namespace outbreak {

namespace {

template <class Pred>
Button* FirstButton(SceneObject& object, const ScreenLayout& screen, Pred& pred) {
  // An inactive object rules out its whole subtree. Otherwise the object is tried before its
  // children, and the children in order, depth first.
  if (!object.activeInHierarchy()) return nullptr;
  if (Button* button = object.GetComponent<Button>();
      button && pred(*button) && screen.ReachOf(object).reachable())
    return button;
  for (const auto& child : object.children())
    if (Button* found = FirstButton(*child, screen, pred)) return found;
  return nullptr;
}

}  // namespace

bool Finger::Tap(const SceneObject* object) {
  if (!object || !object->GetComponent<Button>()) return false;
  const Reach reach = hands_.Screen().ReachOf(*object);
  if (!reach.reachable()) return false;
  // Press and release share the point and the finger number, so they form one tap.
  hands_.Send(InputEvent::Pointer(InputEvent::Kind::PointerDown, reach.point, kBotFinger));
  hands_.Send(InputEvent::Pointer(InputEvent::Kind::PointerUp, reach.point, kBotFinger));
  return true;
}

bool Finger::Tap(const Button* button) {
  return button && Tap(&button->object());
}

Button* Finger::ReachableButtonCalling(SceneObject& root, std::string_view call) {
  auto calls = [call](const Button& button) {
    for (const auto& entry : button.onClick.calls)
      if (entry.call == call) return true;
    return false;
  };
  return FirstButton(root, hands_.Screen(), calls);
}

Button* Finger::ReachableButton(SceneObject& root) {
  auto any = [](const Button&) { return true; };
  return FirstButton(root, hands_.Screen(), any);
}

}  // namespace outbreak
