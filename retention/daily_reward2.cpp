/*
 * Publishes itself at start and withdraws at removal, so the shared instance follows the copy that
 * started last.
 */
#include "retention/daily_reward2.h"

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

Ref<DailyReward2> DailyReward2::instance;

void DailyReward2::OnStart() {
  instance = Ref<DailyReward2>(this);
  // The name dialog is put away only once the stored tutorial value is above zero; otherwise it
  // keeps the state it had.
  if (Prefs::GetInt(keys::MenuTutorial) > 0 && namePanel) namePanel->SetActive(false);
}

// If another copy has started before this one goes, the instance already points to that copy and
// must stay.
void DailyReward2::OnRemove() {
  if (instance.get() == this) instance.reset();
}

// Locked while waiting to be started; open while the countdown runs.
void DailyReward2::recheck() {
  if (lockImage) lockImage->SetActive(!a);
}

// Only the reference is renewed, by tag; the panel's visibility is left as it is.
void DailyReward2::off_rewardPanel() {
  DailyRewwardPanel = Ref<SceneObject>(engine().FindWithTag(kRewardPanelTag));
}

void DailyReward2::Describe(Reflect<DailyReward2>& r) {
  r.about("The reward-panel countdown of the main menu: the daily-reward panel stays locked until "
          "its time runs out, then the label shows \"Unlocked\"");
  DescribeCountdown(r);
  r.field("DailyRewwardPanel", &DailyReward2::DailyRewwardPanel, "the daily-reward panel");
  r.field("namePanel", &DailyReward2::namePanel, "the name dialog, shown before the reward");
  r.call("off_rewardPanel", &DailyReward2::off_rewardPanel);
}

OUTBREAK_COMPONENT(DailyReward2)

}  // namespace outbreak
