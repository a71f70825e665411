#include "retention/daily_reward.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "ads/video_ads.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/services/local_clock.h"
#include "platform/services/video_ad_network.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/countdown_label.h"
#include "retention/weapon_screen_calls.h"

namespace outbreak {

Ref<DailyReward> DailyReward::instance;

namespace {

constexpr int kUpgradeGun = 1;

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

int64_t NowMs() {
  return LocalClock::Now().time_since_epoch().count();
}

// The stored due time, or nothing when no paid upgrade waits.
std::optional<int64_t> StoredDue() {
  const std::string stored = Prefs::GetString(keys::UpgradeDue);
  if (stored.empty()) return std::nullopt;
  int64_t due = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), due);
  if (error != std::errc() || end != stored.data() + stored.size()) {
    // The payment was made; a damaged time only means it is due now.
    Log::Write("upgrade countdown: profile key \"UpgradeDue\" holds \"" + stored +
               "\", not a time; the upgrade is due now");
    return NowMs();
  }
  return due;
}

}  // namespace

// Published on creation rather than at start: the weapon screen, created with this countdown,
// shows the countdown's panel from its own start, which may come first.
void DailyReward::OnCreate() {
  instance = Ref<DailyReward>(this);
  UpgradeSpeedUp::SignUp(this);
}

// A wait paid for earlier, here or in another scene or run, is taken up where the clock has it.
void DailyReward::OnEnable() {
  parked_ = false;
  const std::optional<int64_t> due = StoredDue();
  if (!due) return;
  // A due time beyond one whole wait (the clock was set back) counts as one whole wait.
  const float full = std::max(sec, kRestartSeconds);
  const double left = (static_cast<double>(*due) - static_cast<double>(NowMs())) / 1000.0;
  Start(static_cast<float>(std::clamp(left, 0.0, static_cast<double>(full))), full);
}

// Off the screen the wait goes on by the clock.
void DailyReward::OnDisable() {
  if (running()) StoreDue();
  parked_ = true;
}

// A wait put away when the screen closed is stored as it was then; the clock has moved on since.
void DailyReward::OnRemove() {
  if (running() && !parked_) StoreDue();
  if (instance.get() == this) instance.reset();
  UpgradeSpeedUp::SignOff(this);
}

void DailyReward::StoreDue() const {
  Prefs::SetString(keys::UpgradeDue,
                   std::to_string(NowMs() + static_cast<int64_t>(std::max(sec, 0.0f) * 1000)));
}

void DailyReward::LockUpgradeButton(bool locked) {
  if (upgradeButton) upgradeButton->interactable = !locked;
  if (!upgradeCaption) return;
  if (locked && caption_.empty()) caption_ = upgradeCaption->text;
  if (!locked && !caption_.empty()) {
    upgradeCaption->text = caption_;
    caption_.clear();
  }
}

void DailyReward::OnFrame() {
  if (!running()) return;
  sec -= Time::deltaTime();
  const std::string label = MinutesSecondsLabel(sec);
  if (timeLabel) timeLabel->text = label;
  if (upgradeCaption) upgradeCaption->text = label;
  if (_progress) _progress->fillAmount = waitLength_ > 0 ? sec / waitLength_ : 0.0f;
  if (SpeedupButton) {
    const VideoAds* ads = VideoAds::instance.get();
    SpeedupButton->interactable =
        ads && VideoAdNetwork::Instance().IsReady(ads->RewardedPlacementId);
  }
  if (sec <= kCompleteAtSeconds) Complete();
}

void DailyReward::Complete() {
  Prefs::SetString(keys::UpgradeDue, "");
  LockUpgradeButton(false);
  Show(SpeedUpButton, false);
  CallWeaponScreen("UpdateValueAfterUpdate");
  Show(Updateparticle, true);
  CallLater("offparicle", kEffectSeconds);
  sec = kRestartSeconds;
  Show(timerButton, true);
  _timerComplete = true;
  _timerIsReady = false;
}

void DailyReward::rewardClicked() {
  Start(sec, sec);
  StoreDue();
}

void DailyReward::Start(float seconds, float wholeWait) {
  sec = seconds;
  _timerComplete = false;
  _timerIsReady = true;
  waitLength_ = wholeWait;
  // Every countdown offers its speed-up, not only the first of a visit.
  Show(SpeedUpButton, true);
  LockUpgradeButton(true);
}

void DailyReward::Speedup() {
  if (VideoAds::instance) VideoAds::instance->ShowRewardedAdForCharacterSelection();
}

void DailyReward::GrantSpeedUp() {
  sec = 1;
  _timerComplete = false;
  if (running()) StoreDue();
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
  r.about("The gun-upgrade countdown of the weapon screen: after a paid upgrade the player waits, "
          "and when the wait ends the upgrade is applied to the gun paid for");
  r.field("timeLabel", &DailyReward::timeLabel,
          "shows the remaining time in minutes and seconds (Algorithms 1)");
  r.field("timerButton", &DailyReward::timerButton, "shown again when a countdown ends");
  r.field("SpeedUpButton", &DailyReward::SpeedUpButton, "the speed-up button's object");
  r.field("SpeedupButton", &DailyReward::SpeedupButton, "its clickable part");
  r.field("Updateparticle", &DailyReward::Updateparticle,
          "effect shown for 4 s when the upgrade is applied");
  r.field("weaponSelection", &DailyReward::weaponSelection,
          "the countdown's panel on the weapon screen");
  r.field("_progress", &DailyReward::_progress, "fills with the part of the wait still to go");
  r.field("upgradeButton", &DailyReward::upgradeButton,
          "the weapon screen's upgrade button, locked while the wait runs");
  r.field("upgradeCaption", &DailyReward::upgradeCaption,
          "its caption, which shows the wait meanwhile");
  r.field("sec", &DailyReward::sec,
          "time left; scene data gives the first value, every completed countdown resets it to 30");
  r.field("_timerComplete", &DailyReward::_timerComplete, "the countdown has ended");
  r.field("_timerIsReady", &DailyReward::_timerIsReady, "the countdown is running");
  r.call("rewardClicked", &DailyReward::rewardClicked);
  r.call("Speedup", &DailyReward::Speedup);
  r.call("weaponSelection_ObjectsTrue", &DailyReward::weaponSelection_ObjectsTrue);
  r.call("weaponSelection_Objectsfalse", &DailyReward::weaponSelection_Objectsfalse);
  r.call("gotoWeaponStor", &DailyReward::gotoWeaponStor);
  r.call("offparicle", &DailyReward::offparicle);
}

OUTBREAK_COMPONENT(DailyReward)

}  // namespace outbreak
