/*
 * Ties a collider component to the simulation, joining it when enabled and leaving when disabled,
 * and works out where its shape sits in the world.
 */
#include "platform/physics/physics_collider.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/simulation.h"

namespace outbreak {

void PhysicsCollider::Describe(Reflect<PhysicsCollider>& r) {
  r.about("The colliders the physics world simulates");
  r.base<Collider>();
  r.field("isTrigger", &PhysicsCollider::isTrigger,
          "whether it only tells of what enters it rather than stopping it");
  r.field("center", &PhysicsCollider::center, "in the object's own space, before scale");
}

namespace {

// The object's scale as seen from the world: the product of its own and every parent's.
Vec3 WorldScale(const SceneObject& object) {
  // Scales multiply axis by axis up the parents: 3 on the object under a parent of 2 gives 6.
  Vec3 scale = object.transform.localScale;
  for (const SceneObject* p = object.parent(); p; p = p->parent()) scale *= p->transform.localScale;
  return scale;
}

}  // namespace

ShapeFrame PhysicsCollider::WorldFrame() const {
  ShapeFrame frame;
  frame.rotation = transform().rotation();
  frame.scale = WorldScale(object());
  // `center` is scaled before it is rotated, as it is given in the object's own space: (0, 1, 0)
  // at scale 2 lies 2 units along the object's own up axis.
  frame.position = transform().position() + frame.rotation * (center * frame.scale);
  return frame;
}

void PhysicsCollider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(engine()))
    world->simulation().Join(*this);
  else
    Log::Write("physics: no world is running, " + object().Path() + "'s " + type().name +
               " takes no part");
}

void PhysicsCollider::OnDisable() {
  // entry_ is null if no world was running at OnEnable, and then there is nothing to leave.
  if (entry_) entry_->simulation->Leave(*this);
}

}  // namespace outbreak
