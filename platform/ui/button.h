#pragma once
#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A push button. `interactable` false is how the game shows a locked or spent button.
// A press fires `onClick` as the finger comes down; `onRelease` fires as it lifts again, for the
// buttons that act while held (the grenade is taken out on the press and thrown on the release).
class Button : public Component {
 public:
  bool interactable = true;
  EventList onClick;
  EventList onRelease;

  // A press by the player (the window client or the driver). Only a button that can be pressed
  // reacts: interactable, enabled and on an active object. Returns whether it fired.
  bool Click();
  // The finger that pressed it lifts. It always reaches the button, whatever the press did to
  // it meanwhile, so nothing taken out on a press stays stuck in the hand.
  void Release();

  static void Describe(Reflect<Button>& r);
};

}  // namespace outbreak
