#pragma once
// What the special-mission and reward-panel countdowns share: a countdown in seconds started by
// a button, a label that ends on "Unlocked", a lock image and a timer widget that the screens
// around them show and hide every frame.
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class UnlockCountdown : public Component {
 public:
  Ref<Text> text;
  float sec = 0;
  int remainingTime = 0;
  Ref<SceneObject> lockImage;
  bool a = false;  // counting
  Ref<SceneObject> Timer;

  static constexpr const char* kUnlockedText = "Unlocked";

  void OnFrame() override;

  void Counter() { a = true; }
  void Timer_On();
  void Timer_Off();
  // Shows or hides the lock image by the counting state; the two countdowns read it oppositely.
  virtual void recheck() = 0;
  // Kept for the scene's buttons, which call them freely.
  void OnQuard() {}
  void OffQuard() {}
  void speedUP() {}

 protected:
  // Where the label goes; empty when the scene has nowhere to show it.
  virtual Ref<Text> Label() = 0;

  template <class T>
  static void DescribeCountdown(Reflect<T>& r) {
    r.field("text", &T::text, "the time left, then \"Unlocked\"");
    r.field("sec", &T::sec, "seconds left");
    r.field("remainingTime", &T::remainingTime, "whole seconds left");
    r.field("lockImage", &T::lockImage, "the lock, shown or hidden by the counting state");
    r.field("a", &T::a, "whether it is counting");
    r.field("Timer", &T::Timer, "the timer widget the screens around it show and hide");
    r.call("Counter", &T::Counter);
    r.call("Timer_On", &T::Timer_On);
    r.call("Timer_Off", &T::Timer_Off);
    r.call("recheck", &T::recheck);
    r.call("OnQuard", &T::OnQuard);
    r.call("OffQuard", &T::OffQuard);
    r.call("speedUP", &T::speedUP);
  }
};

}  // namespace outbreak
