#pragma once
// What the component model knows of physics: colliders raise trigger and collision hooks on the
// components of both objects. The physics world behind them plugs in as a PhysicsSystem.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace outbreak {

class Collider : public Component {
 public:
  bool isTrigger = false;
  // The point of the collider's volume nearest to `point` (world space); a point inside is its own.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
};

struct Collision {
  Collider* collider = nullptr;  // the other one
  SceneObject* object = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  Vec3 relativeVelocity{0.0f};
};

// Stepped by the engine once per fixed step; gathers its events during the step and delivers
// them afterwards, dropping those whose partner is gone.
class PhysicsSystem {
 public:
  virtual ~PhysicsSystem() = default;
  virtual void Step(float seconds) = 0;
  virtual void DeliverEvents() = 0;
};

}  // namespace outbreak
