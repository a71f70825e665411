/*
 * Answers the pickup with a notice alone; without a GameStateManager instance taking it shows
 * nothing, and BulletAmount is not read here.
 */
#include "enemies/rewards_bullets.h"

#include "levelplay/game_state_manager.h"

namespace outbreak {

void RewardsBullets::PickedUp() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->ShowBulletRewardedText(5);
}

void RewardsBullets::Describe(Reflect<RewardsBullets>& r) {
  r.field("BulletAmount", &RewardsBullets::BulletAmount);
}

OUTBREAK_COMPONENT(RewardsBullets)

}  // namespace outbreak
