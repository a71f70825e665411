/*
 * Fills a bar while the player stands in a trigger and collects the gun once the fill reaches the
 * threshold. OnTriggerStay does the filling and the hand-over, OnTriggerExit empties the bar, and
 * a delayed disabletest takes down the text that the hand-over put up.
 */
#include "scripting/machine_gun_enable.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kNoticeSeconds = 3;
}  // namespace

// At 0.003 a step the 0.8 threshold takes about 267 physics steps. Without a fill image the zone
// does nothing.
void MAchineGunEnable::OnTriggerStay(Collider& other) {
  if (!armed_ || !sliderImage) return;
  if (IsPlayer(other.object())) {
    SetActive(SliderEnable, true);
    sliderImage->fillAmount += kFillPerStep;
  }
  if (sliderImage->fillAmount < kCollected) return;
  SetActive(SliderEnable, false);
  sliderImage->fillAmount = 0;
  LevelSlot(10, 2, true);
  AdvanceArrow();
  object().SetActive(false);
  SetActive(EnableOtherObject, true);
  // Slot 2 of level index 10 stays up for three seconds; the call goes by name, so a rename must
  // also reach Describe.
  CallLater("disabletest", kNoticeSeconds);
  // Collecting happens once: even if the zone is switched on again, OnTriggerStay returns early.
  armed_ = false;
}

void MAchineGunEnable::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other.object())) return;
  SetActive(SliderEnable, false);
  if (sliderImage) sliderImage->fillAmount = 0;
}

void MAchineGunEnable::disabletest() {
  LevelSlot(10, 2, false);
}

void MAchineGunEnable::Describe(Reflect<MAchineGunEnable>& r) {
  r.about("A zone the player must stand in while a bar fills to collect the machine gun; stepping "
          "out loses the progress");
  r.field("sliderImage", &MAchineGunEnable::sliderImage,
          "the fill that grows while the player stands at the gun");
  r.field("SliderEnable", &MAchineGunEnable::SliderEnable,
          "the bar, shown while the player stands in the zone");
  r.field("EnableOtherObject", &MAchineGunEnable::EnableOtherObject,
          "what comes next once the gun is collected");
  r.call("disabletest", &MAchineGunEnable::disabletest);
}

OUTBREAK_COMPONENT(MAchineGunEnable)

}  // namespace outbreak
