/*
 * Supplies the bullet pickup's PickedUp step, which RewardPickup calls once the object has gone
 * back to the pool; it displays a notice and changes no ammunition count.
 */
#include "enemies/rewards_bullets.h"

#include "levelplay/game_state_manager.h"

namespace outbreak {

void RewardsBullets::PickedUp() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->ShowBulletRewardedText(5);
}

void RewardsBullets::Describe(Reflect<RewardsBullets>& r) {
  r.about("A reward pickup that shows the bullet notice with 5; the bullets came with the enemy's "
          "death");
  r.field("BulletAmount", &RewardsBullets::BulletAmount,
          "kept for the scene data; the pickup pays its fixed 5");
}

OUTBREAK_COMPONENT(RewardsBullets)

}  // namespace outbreak
