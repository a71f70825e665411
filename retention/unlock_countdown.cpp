/*
 * Subclasses supply the label and the lock rule; the shared frame step counts down while a is set
 * and clears it at the end.
 */
#include "retention/unlock_countdown.h"

#include "platform/engine/time.h"
#include "retention/countdown_label.h"

namespace outbreak {

namespace {
constexpr int kLastWholeSecond = 1;
}  // namespace

void UnlockCountdown::OnFrame() {
  // Comes before the test, so the lock follows the state even when nothing is counting.
  recheck();
  if (!a) return;
  sec -= Time::deltaTime();
  remainingTime = static_cast<int>(sec);
  Ref<Text> label = Label();
  // The cast truncates, so 1.99 gives 1 and the countdown ends just below 2 seconds.
  const bool over = remainingTime <= kLastWholeSecond;
  if (label) label->text = over ? kUnlockedText : MinutesSecondsLabel(sec);
  if (over) a = false;
}

void UnlockCountdown::Timer_On() {
  if (Timer) Timer->SetActive(true);
}

void UnlockCountdown::Timer_Off() {
  if (Timer) Timer->SetActive(false);
}

}  // namespace outbreak
