/*
 * Runs a timed wait and calls the weapon screen when it ends. rewardClicked starts the count from
 * whatever sec holds, OnFrame lowers it and refreshes the display, and Complete stops it and
 * reloads sec for the next wait. Frames count only while _timerIsReady is set and _timerComplete
 * is clear.
 */
#include "retention/daily_reward.h"

#include "ads/video_ads.h"
#include "platform/engine/time.h"
#include "platform/services/video_ad_network.h"
#include "retention/countdown_label.h"
#include "retention/weapon_screen_calls.h"

namespace outbreak {

Ref<DailyReward> DailyReward::instance;

namespace {

constexpr int kUpgradeGun = 1;

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Published on creation rather than at start: the weapon screen, created with this countdown,
// shows the countdown's panel from its own start, which may come first.
void DailyReward::OnCreate() {
  instance = Ref<DailyReward>(this);
  UpgradeSpeedUp::SignUp(this);
}

void DailyReward::OnRemove() {
  // Cleared only if it still points here, so removing an older countdown does not drop a newer one
  // that replaced it.
  if (instance.get() == this) instance.reset();
  UpgradeSpeedUp::SignOff(this);
}

void DailyReward::OnFrame() {
  if (!_timerIsReady || _timerComplete) return;
  sec -= Time::deltaTime();
  if (timeLabel) timeLabel->text = MinutesSecondsLabel(sec);
  // The bar shows the share still left: 15 s of a 60 s wait fills 0.25. The check avoids dividing
  // by a zero length.
  if (_progress) _progress->fillAmount = waitLength_ > 0 ? sec / waitLength_ : 0.0f;
  if (SpeedupButton) {
    const VideoAds* ads = VideoAds::instance.get();
    SpeedupButton->interactable =
        ads && VideoAdNetwork::Instance().IsReady(ads->RewardedPlacementId);
  }
  if (sec <= kCompleteAtSeconds) Complete();
}

void DailyReward::Complete() {
  // SpeedUpButton is the object hidden here; SpeedupButton, different only in case, is the control
  // OnFrame enables.
  Show(SpeedUpButton, false);
  CallWeaponScreen("UpdateValueAfterUpdate");
  Show(Updateparticle, true);
  // Called by name, so this string must match the one registered in Describe.
  CallLater("offparicle", kEffectSeconds);
  sec = kRestartSeconds;
  Show(timerButton, true);
  _timerComplete = true;
  _timerIsReady = false;
}

void DailyReward::rewardClicked() {
  _timerComplete = false;
  _timerIsReady = true;
  // Remembers the full length before OnFrame starts lowering sec, as the bar is measured against
  // it.
  waitLength_ = sec;
}

void DailyReward::Speedup() {
  if (VideoAds::instance) VideoAds::instance->ShowRewardedAdForCharacterSelection();
}

void DailyReward::GrantSpeedUp() {
  // Leaves the ending to OnFrame, so a sped-up wait goes through the same Complete as a full one.
  // waitLength_ stays, so the bar drops close to empty.
  sec = 1;
  _timerComplete = false;
}

void DailyReward::weaponSelection_ObjectsTrue() {
  Show(weaponSelection, true);
}
void DailyReward::weaponSelection_Objectsfalse() {
  Show(weaponSelection, false);
}

void DailyReward::gotoWeaponStor() {
  CallWeaponScreen("SelectCharacterByIndex", Value(kUpgradeGun));
  CallWeaponScreen("SetSpecsAndGUn", Value(kUpgradeGun));
  CallWeaponScreen("selectorImageForUpdatelevelSelection");
}

void DailyReward::offparicle() {
  Show(Updateparticle, false);
}

void DailyReward::Describe(Reflect<DailyReward>& r) {
  r.field("timeLabel", &DailyReward::timeLabel);
  r.field("timerButton", &DailyReward::timerButton);
  r.field("SpeedUpButton", &DailyReward::SpeedUpButton);
  r.field("SpeedupButton", &DailyReward::SpeedupButton);
  r.field("Updateparticle", &DailyReward::Updateparticle);
  r.field("weaponSelection", &DailyReward::weaponSelection);
  r.field("_progress", &DailyReward::_progress);
  r.field("sec", &DailyReward::sec);
  r.field("_timerComplete", &DailyReward::_timerComplete);
  r.field("_timerIsReady", &DailyReward::_timerIsReady);
  r.call("rewardClicked", &DailyReward::rewardClicked);
  r.call("Speedup", &DailyReward::Speedup);
  r.call("weaponSelection_ObjectsTrue", &DailyReward::weaponSelection_ObjectsTrue);
  r.call("weaponSelection_Objectsfalse", &DailyReward::weaponSelection_Objectsfalse);
  r.call("gotoWeaponStor", &DailyReward::gotoWeaponStor);
  r.call("offparicle", &DailyReward::offparicle);
}

OUTBREAK_COMPONENT(DailyReward)

}  // namespace outbreak
