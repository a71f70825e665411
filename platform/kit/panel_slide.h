#pragma once
// An interface animation for an Animator: the panel it sits on slides between the place the scene
// data lays it out in (shown) and `hiddenOffset` layout units from there (hidden), when the
// Animator beside it is triggered with `showTrigger` or `hideTrigger`. It moves the panel's own
// RectTransform in game time, so the screen layout, the driver, the bot and the window all see the
// panel where it is drawn: a panel slid wholly off the screen can be neither seen nor pressed.
// A trigger in mid-slide turns it back from where it is; every slide ends exactly at a rest place.
#include <string>

#include "platform/engine/reflect.h"
#include "platform/kit/animator.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

class PanelSlide : public Component {
 public:
  std::string showTrigger = "Opening";
  std::string hideTrigger = "Closing";
  Vec2 hiddenOffset{0.0f, 0.0f};
  float seconds = 0.4f;  // a whole slide from one rest place to the other

  void OnStart() override;
  void OnFrame() override;

  // 0 shown, 1 hidden, between while sliding.
  float hiddenShare() const { return share_; }

  static void Describe(Reflect<PanelSlide>& r);

 private:
  void Place();

  Ref<Animator> animator_;
  Ref<RectTransform> rect_;
  Vec2 shown_{0.0f};
  int triggersSeen_ = 0;
  float share_ = 0;
  float goal_ = 0;
};

}  // namespace outbreak
