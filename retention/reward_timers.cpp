/*
 * Reaches the countdowns through their static instances, so the covering screens need no
 * references of their own and can repeat the calls every frame.
 */
#include "retention/reward_timers.h"

#include "retention/daily_reward.h"
#include "retention/daily_reward1.h"
#include "retention/daily_reward2.h"

namespace outbreak {

void HideRewardTimers() {
  if (DailyReward1::instance) DailyReward1::instance->Timer_Off();
  if (DailyReward2::instance) DailyReward2::instance->Timer_Off();
}

void HideRewardTimersAndUpgrade() {
  HideRewardTimers();
  if (DailyReward::instance) DailyReward::instance->weaponSelection_Objectsfalse();
}

}  // namespace outbreak
