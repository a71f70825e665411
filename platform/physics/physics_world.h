#pragma once
// The physics of one launch, on Bullet. The program (or test) makes one and hands it to the
// engine, which steps it every fixed step:
//
//   PhysicsWorld world;
//   engine.SetPhysics(&world);
//
// Colliders and bodies join it when they go live and leave when they are disabled, deactivated or
// removed. Gravity is (0, -9.81, 0).
//
// Events, raised on every enabled component of both objects (and of a collider's Rigidbody object
// when that is another one), after the step that found them:
// - OnTriggerEnter when a trigger and another collider start to overlap, OnTriggerStay on every
//   later step while they do, OnTriggerExit when they part. One that leaves the world while inside
//   (disabled or deactivated) exits too, told at the next step to whatever is still active; a
//   removed one is gone by then, so nothing is told about it.
// - OnCollisionEnter once when two solids start to touch, one of them a dynamic body. Its record
//   holds the other collider and object, where they touch, the normal pointing out of the other
//   towards this one, and the other's velocity less this one's as the step began.
// Static colliders (no Rigidbody) do not meet each other, so zones resting on the floor stay quiet.
// A static collider that game code moves counts as moving from then on, and a trigger notices it
// as it would a kinematic body.
#include <memory>

#include "platform/engine/collider.h"

namespace outbreak {

class Engine;
class Simulation;

class PhysicsWorld : public PhysicsSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world an engine steps, or nullptr.
  static PhysicsWorld* Of(const Engine& engine);

  void Step(float seconds) override;
  void DeliverEvents() override;

 private:
  friend class PhysicsCollider;
  friend class Rigidbody;
  friend class Physics;
  Simulation& simulation() { return *simulation_; }

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace outbreak
