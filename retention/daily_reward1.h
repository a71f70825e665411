#pragma once
// The special-mission countdown: it keeps the special mission of the level list locked until its
// time runs out, then shows "Unlocked". The first one of a launch lives through every scene
// change; copies that later scenes bring remove themselves.
#include "retention/unlock_countdown.h"

namespace outbreak {

class DailyReward1 : public UnlockCountdown {
 public:
  static Ref<DailyReward1> instance;
  static constexpr const char* kLabelTag = "SpecialMission";

  void OnEnable() override;
  void OnStart() override;
  void OnRemove() override;
  void recheck() override;

  static void Describe(Reflect<DailyReward1>& r);
  static void ResetClassState() { instance.reset(); }

 protected:
  Ref<Text> Label() override;

 private:
  bool leaving_ = false;  // a later copy on its way out must not take the instance
};

}  // namespace outbreak
