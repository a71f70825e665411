#pragma once
#include <cstdint>

#include "enemies/kill_rule.h"
#include "enemies/rewarding_health.h"

namespace outbreak {

// The health of every character of a level: the player, the companion, zombies, mutants and
// bosses. Its maximum follows the level being played; its deaths are counted across the level and
// some counts end it; a hit on the player flashes the damage overlay.
class CharacterHealth : public RewardingHealth {
 public:
  static CharacterHealth* instance;  // the most recently created
  static int totalKilledEnemies;

  bool isBoss = false;                  // a boss always has 1200
  Ref<SceneObject> playerDemageScreen;  // the overlay tagged "ScreenDemage", found every frame

  CharacterHealth() { MaxHealth = 1000; }

  // The enabled health component of a scene object, or nullptr.
  static CharacterHealth* Get(const SceneObject* object);
  static bool Contains(const SceneObject* object) { return Get(object) != nullptr; }

  void OnTakenHit(const Hit& hit) override;

  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override;
  void OnRemove() override;

  static void Describe(Reflect<CharacterHealth>& r);
  static void ResetClassState() {
    instance = nullptr;
    totalKilledEnemies = 0;
    countedScene_ = -1;
    overlayFrame_ = -1;
    overlay_.reset();
  }

 protected:
  int CountDeath() override;
  void ApplyLevelRules(int deaths) override;
  Range MoneyReward() const override { return {5, 10}; }

 private:
  Sequence FlashDamageOverlay();

  static int64_t overlayFrame_;
  static Ref<SceneObject> overlay_;
  static int countedScene_;  // the scene activation the count belongs to
};

}  // namespace outbreak
