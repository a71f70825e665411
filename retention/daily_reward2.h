#pragma once
// The reward-panel countdown of the main menu: the daily-reward panel stays locked until its
// time runs out, then the label shows "Unlocked".
#include "retention/unlock_countdown.h"

namespace outbreak {

class DailyReward2 : public UnlockCountdown {
 public:
  static Ref<DailyReward2> instance;
  static constexpr const char* kRewardPanelTag = "DailyReward";

  Ref<SceneObject> DailyRewwardPanel;
  Ref<SceneObject> namePanel;

  void OnStart() override;
  void OnRemove() override;
  void recheck() override;
  void off_rewardPanel();

  static void Describe(Reflect<DailyReward2>& r);
  static void ResetClassState() { instance.reset(); }

 protected:
  Ref<Text> Label() override { return text; }
};

}  // namespace outbreak
