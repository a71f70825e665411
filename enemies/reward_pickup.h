#pragma once
#include "platform/engine/engine.h"

namespace outbreak {

class Rigidbody;
class SphereCollider;

// A reward object dropped by a dead enemy: it falls until it touches the floor, lies there for
// 15 s and goes back to the pool, or pays the player who walks into it first. The three rewards
// differ only in what they pay.
class RewardPickup : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnCollisionEnter(Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  // What picking it up pays; it is back in the pool already.
  virtual void PickedUp() = 0;

 private:
  Sequence Expire();
  void BackToPool();

  // How it fell when it was made: a copy that comes out of the pool again falls the same way.
  bool fallsWithGravity_ = true;
  bool kinematic_ = false;
  bool trigger_ = false;
};

}  // namespace outbreak
