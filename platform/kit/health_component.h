#pragma once
#include <functional>
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/hit.h"

namespace outbreak {

class CharacterMotor;

// A character's health: takes damage and heals, regenerates, clamps itself to its maximum on
// its next step, tells the character's motor when health runs out, and announces changes.
// The game's health rules derive from it; a class that overrides a hook calls this one's.
class HealthComponent : public Component {
 public:
  float Health = 100;
  float MaxHealth = 100;
  float Regeneration = 0;  // health regained per second of game time
  float DamageMultiplier = 1;
  bool IsTakingDamage = true;
  bool IsRegisteringHits = true;    // false: shots pass through this character unregistered
  Ref<SceneObject> healthparticle;  // the heal effect

  // Listeners. Changed, Healed and Hurt receive the new health.
  std::vector<std::function<void()>> Died;
  std::vector<std::function<void(float)>> Changed;
  std::vector<std::function<void(float)>> Healed;
  std::vector<std::function<void(float)>> Hurt;

  // Damage, scaled by DamageMultiplier; at 0 the motor is told to die.
  virtual void Deal(float amount);
  // Healing that brings a downed character's health above 0 has its motor resurrect it.
  virtual void Heal(float amount);
  virtual void OnTakenHit(const Hit& hit);
  // The motor's news: its character died or came back.
  virtual void OnDead();
  virtual void OnResurrect();

  // Back at full health and alive, without the resurrection news.
  void RespawnPlayer();
  // Shows the heal effect for 3 s of game time.
  void healthparticleFunction();

  bool IsDead() const { return dead_; }
  CharacterMotor* motor() const;

  void OnCreate() override;
  void OnAfterFrame() override;
  void OnDisable() override;
  void OnRemove() override;

  static void Describe(Reflect<HealthComponent>& r);

 protected:
  // Tells the listeners when health differs from what they heard last.
  void Announce();
  float Clamped(float health) const;

 private:
  Sequence ShowHealthParticle();
  void HideCutShortParticle();

  bool dead_ = false;
  float lastAnnounced_ = 0;
  bool particleShowing_ = false;
};

}  // namespace outbreak
