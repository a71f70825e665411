#pragma once
#include "enemies/kill_rule.h"
#include "enemies/rewaded_type.h"
#include "platform/kit/health_component.h"

namespace outbreak {

// What the game's two health components share beyond the kit's: a death is counted, may end or
// advance the level, fails it when the character is the player's side, pays the player, drops a
// reward object and, five seconds later, brings the body back for its wave to take into the pool.
// Each derived class keeps its own count, instance and map.
class RewardingHealth : public HealthComponent {
 public:
  RewadedType rewadedType = RewadedType::Money;
  bool CanDieCompletely = false;      // the body leaves the scene 5 s after its death
  bool isEnemy = true;                // false: this character's death fails the level
  bool UsePool = true;                // the reward comes from the pool, not a fresh copy
  Ref<SceneObject> AfterDeathReward;  // a template
  Ref<SceneObject> RewardPosition;    // where the reward appears
  int killed = 0;                     // the shared death count when this character died

  void OnDead() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enabled and in its class's map.
  bool registered() const { return registered_; }
  // The body's delayed removal, for a character that dies completely.
  void RemoveDeadBody();

  static void Describe(Reflect<RewardingHealth>& r);

 protected:
  struct Range {
    int from, to;  // an integer from `from` to `to` - 1
  };
  // Adds this death to the class's shared count and returns the count.
  virtual int CountDeath() = 0;
  virtual void ApplyLevelRules(int deaths) = 0;
  virtual Range MoneyReward() const = 0;

  // What a death count does to the level.
  void Apply(KillRule rule);
  // The shared death count is the level run's: it starts again at the first character made in a
  // newly activated scene, not when a wave group or a boss is made mid-level.
  void CountFromLevelStart(int* countedScene, int* count) const;
  // Brings the body back alive at full health after the wait; the wave takes it from there.
  Sequence BackToPool();

 private:
  void PayReward();
  void DropReward();

  bool registered_ = false;
};

}  // namespace outbreak
