#pragma once
#include <memory>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/reflect.h"

class btCollisionShape;

namespace outbreak {

struct ColliderEntry;

// Where a collider's shape sits in the world: its object's position and rotation, moved by the
// scaled center, and the scale that stretches the shape.
struct ShapeFrame {
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  Vec3 scale{1.0f};
};

// The colliders the physics world simulates. One takes part while it is enabled on an object that
// is active in the scene; without a Rigidbody on its object or a parent it is static. Field edits
// made by game code (isTrigger, center, sizes) reach the world at the next physics step.
class PhysicsCollider : public Collider {
 public:
  Vec3 center{0.0f};  // in the object's own space, before scale

  static void Describe(Reflect<PhysicsCollider>& r);

  ShapeFrame WorldFrame() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;
  // The numbers the shape is built from, before scale; the world rebuilds it when they change.
  virtual void ShapeKey(std::vector<float>& key) const = 0;
  // The shape around the frame's origin, stretched by `scale`; nullptr when there is nothing to
  // build.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

  ColliderEntry* entry_ = nullptr;
};

}  // namespace outbreak
