#pragma once
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class Actor;

// A thrown grenade: it flies as a physics body and explodes on its first contact, shaking the
// follow camera and hurting everything within ExplosionRadius, less with distance, then leaves.
class CustomGrenade : public Component {
 public:
  Ref<SceneObject> Explosion;  // the effect's template
  float ExplosionRadius = 4.5f;
  float CenterDamage = 150;
  float ShakeDuration = 0.5f;
  float ShakeIntensity = 100;
  float Timer = 3;

  // Arms the grenade for `attacker`: at once with a delay of 0 or less, else the delay is kept.
  void Activate(Actor* attacker, float delay);
  Actor* Attacker() const { return attacker_.get(); }
  bool IsActivated() const { return activated_; }
  bool HasExploded() const { return exploded_; }

  void OnCollisionEnter(Collision& collision) override;

  static void Describe(Reflect<CustomGrenade>& r);

 protected:
  // The blast on one object: `fraction` is 1 at the centre, 0 at the edge of the radius.
  virtual void Apply(SceneObject& target, Vec3 point, Vec3 normal, float fraction);

 private:
  void Explode();

  bool exploded_ = false;
  bool activated_ = false;
  float delay_ = 0;
  Ref<Actor> attacker_;
};

}  // namespace outbreak
