/*
 * Answers the pickup with a notice alone; no stored cash changes here, and Describe registers no
 * fields.
 */
#include "enemies/rewards_money.h"

#include "levelplay/game_state_manager.h"

namespace outbreak {

void RewardsMoney::PickedUp() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->ShowMoneyRewardedText(5);
}

void RewardsMoney::Describe(Reflect<RewardsMoney>&) {}

OUTBREAK_COMPONENT(RewardsMoney)

}  // namespace outbreak
