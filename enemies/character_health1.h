#pragma once
#include "enemies/kill_rule.h"
#include "enemies/rewarding_health.h"

namespace outbreak {

// The simpler health some enemies carry: no level table, boss rule or damage overlay, a richer
// money reward, and a count of its own whose only rule is the twentieth death.
class CharacterHealth1 : public RewardingHealth {
 public:
  static CharacterHealth1* instance;
  static int totalKilledEnemies;

  static CharacterHealth1* Get(const SceneObject* object);
  static bool Contains(const SceneObject* object) { return Get(object) != nullptr; }

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

  static void Describe(Reflect<CharacterHealth1>& r);
  static void ResetClassState() {
    instance = nullptr;
    totalKilledEnemies = 0;
    countedScene_ = -1;
  }

 protected:
  int CountDeath() override { return ++totalKilledEnemies; }
  void ApplyLevelRules(int deaths) override { Apply(SimpleKillRuleAt(deaths)); }
  Range MoneyReward() const override { return {20, 30}; }

 private:
  static int countedScene_;  // the scene activation the count belongs to
};

}  // namespace outbreak
