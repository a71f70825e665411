#pragma once
// The bonus button with its 40-minute timer. The time of the last claim is stored, so the wait
// outlasts scene loads and restarts; once it is over the timer reads 0 h 00 m 00 s and the button
// is ready again.
//
// A claim dated after the clock's present (the player set the date back) counts as made now: the
// wait is never longer than one full wait, never negative, and one claim opens one wait.
#include <cstdint>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace outbreak {

class DailySpinMain : public Component {
 public:
  Ref<Button> bounsBtn;
  Ref<SceneObject> readyDot;
  Ref<Text> bonustimer;
  float msToWait = 2400000;
  float secondsLeft = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void BounusClick();
  // The wait since the last claim is over.
  bool ready() const;

  // The local clock in 100-nanosecond ticks from the start of year 1.
  static uint64_t NowTicks();

  static void Describe(Reflect<DailySpinMain>& r);

 private:
  void ReadLastClaim();
  void StoreLastClaim(uint64_t ticks);
  double SecondsLeft();
  void ShowReady(bool ready);

  uint64_t lastBonusGet = 0;
  bool ready_ = false;
};

}  // namespace outbreak
