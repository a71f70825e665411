#pragma once
#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// An on/off switch (sound, music, quality). Listeners of `onValueChanged` hear every change of
// state made through SetIsOn or a click, with the new state as the value; scene data and the
// driver's field writes set the state quietly.
class Toggle : public Component {
 public:
  bool interactable = true;
  EventList onValueChanged;

  bool isOn() const { return isOn_; }
  // Setting the state it already has tells no one.
  void SetIsOn(bool on);
  // Shows a stored state without telling the listeners, so restoring a screen stores nothing.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  // A press by the player: flips the state when interactable, enabled and on an active object.
  // Returns whether it flipped.
  bool Click();

  static void Describe(Reflect<Toggle>& r);

 private:
  bool isOn_ = false;
};

}  // namespace outbreak
