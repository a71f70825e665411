#pragma once
#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A push button. `interactable` false is how the game shows a locked or spent button.
class Button : public Component {
 public:
  bool interactable = true;
  EventList onClick;

  // A press by the player (the window client or the driver). Only a button that can be pressed
  // reacts: interactable, enabled and on an active object. Returns whether it fired.
  bool Click();

  static void Describe(Reflect<Button>& r);
};

}  // namespace outbreak
