/*
 * Connects a Rigidbody component to its Bullet body, which exists for it only while entry_ is set.
 * With an entry, velocities are read from and written to the body; without one, they are kept in
 * the component's own fields. Forces need an entry, and a move falls back to the transform.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/simulation.h"

namespace outbreak {

void Rigidbody::Describe(Reflect<Rigidbody>& r) {
  r.about("Makes the colliders on its object and below it (down to the next Rigidbody) one body");
  r.field("mass", &Rigidbody::mass, "below 0.001 counts as 0.001");
  r.field("drag", &Rigidbody::drag,
          "each physics step keeps (1 - drag x step) of the velocity, and the same for spin");
  r.field("angularDrag", &Rigidbody::angularDrag,
          "each physics step keeps (1 - drag x step) of the velocity, and the same for spin");
  r.field("useGravity", &Rigidbody::useGravity,
          "each physics step keeps (1 - drag x step) of the velocity, and the same for spin");
  r.field("isKinematic", &Rigidbody::isKinematic,
          "each physics step keeps (1 - drag x step) of the velocity, and the same for spin");
  r.field("freezeRotation", &Rigidbody::freezeRotation,
          "upright characters: no contact or force turns the body");
}
OUTBREAK_COMPONENT(Rigidbody)

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->simulation().Join(*this);
}

void Rigidbody::OnDisable() {
  if (entry_) entry_->simulation->Leave(*this);
}

Vec3 Rigidbody::velocity() const {
  return entry_ ? ToVec3(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
  if (!entry_) {
    velocity_ = v;
    return;
  }
  entry_->body->setLinearVelocity(ToBullet(v));
  // Bullet does not move a sleeping body, so a new velocity would have no effect until something
  // else woke it.
  entry_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return entry_ ? ToVec3(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 v) {
  if (!entry_) {
    angularVelocity_ = v;
    return;
  }
  entry_->body->setAngularVelocity(ToBullet(v));
  entry_->body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Without a body, or with a kinematic one, the force is dropped and not kept for later.
  if (!entry_ || entry_->kinematic) return;
  btRigidBody& body = *entry_->body;
  // Force and Impulse are divided by the mass, VelocityChange is not: for a mass of 4, (8, 0, 0)
  // adds 2 to the speed as an Impulse and 8 as a VelocityChange.
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBullet(force));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBullet(force));
      break;
    case ForceMode::VelocityChange:
      body.setLinearVelocity(body.getLinearVelocity() + ToBullet(force));
      break;
  }
  body.activate(true);
}

void Rigidbody::MovePosition(Vec3 position) {
  // With a body the transform does not change in this call; the target is only noted, and a later
  // call replaces it.
  if (entry_)
    moveTarget_ = position;
  else
    transform().SetPosition(position);
}

}  // namespace outbreak
