// One physics step: take in what game code changed, simulate, write dynamic bodies back to their
// objects and gather the contacts for the events.
#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation.h"

namespace outbreak {

namespace {

// A pose read back through the transforms drifts by rounding; only a real move counts.
bool Shifted(Vec3 a, Vec3 b, Quat qa, Quat qb) {
  return glm::distance(a, b) > 1e-5f || std::abs(glm::dot(qa, qb)) < 1.0f - 1e-7f;
}

}  // namespace

void Simulation::Step(float seconds) {
  for (auto& b : bodies_) SyncBody(*b);
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  world_.stepSimulation(seconds, 0, seconds);
  // Whatever moves has new bounds.
  movedChanged_ = bodiesChanged_ = true;
  if (settling_ > 0 && --settling_ == 0) broadphase_.optimize();
  for (auto& b : bodies_) WriteBack(*b);
  GatherContacts();
}

void Simulation::SyncBody(BodyEntry& b) {
  Rigidbody& rb = *b.rigidbody;
  if (rb.moveTarget_) {
    rb.transform().SetPosition(*rb.moveTarget_);
    rb.moveTarget_.reset();
  }
  if (std::max(rb.mass, kMinMass) != b.mass || rb.drag != b.drag ||
      rb.angularDrag != b.angularDrag || rb.isKinematic != b.kinematic ||
      rb.useGravity != b.gravity || rb.freezeRotation != b.frozen)
    Configure(b);
  btRigidBody& body = *b.body;
  const Vec3 position = rb.transform().position();
  const Quat rotation = rb.transform().rotation();
  if (position != b.position || rotation != b.rotation) {
    b.position = position;
    b.rotation = rotation;
    const btTransform pose = ToBullet(position, rotation);
    body.setWorldTransform(pose);
    if (!b.kinematic) {  // moved by game code: it goes on from there
      body.setInterpolationWorldTransform(pose);
      body.activate(true);
    }
  }
  if (b.frozen) body.setAngularVelocity(btVector3(0, 0, 0));
  b.velocityBefore = ToVec3(body.getLinearVelocity());
}

void Simulation::SyncCollider(ColliderEntry& e) {
  const PhysicsCollider& c = *e.collider;
  scratchKey_.clear();
  c.ShapeKey(scratchKey_);
  if (c.isTrigger != e.trigger || scratchKey_ != e.key) {
    Reseat(e, e.body);
    return;
  }
  // Its pose and scale come from its object's chain; while that stands, there is nothing to do.
  const uint64_t version = c.transform().version();
  if (version == e.poseVersion) return;
  e.poseVersion = version;
  const ShapeFrame frame = c.WorldFrame();
  if (frame.scale != e.scale) {
    Reseat(e, e.body);
    return;
  }
  if (!e.shape) return;
  if (e.child >= 0) {
    BodyEntry& b = *e.body;
    const Quat inverse = glm::inverse(b.rotation);
    const Vec3 position = inverse * (frame.position - b.position);
    const Quat rotation = inverse * frame.rotation;
    if (!Shifted(position, e.position, rotation, e.rotation)) return;
    e.position = position;
    e.rotation = rotation;
    b.compound->updateChildTransform(e.child, ToBullet(position, rotation));
    b.body->activate(true);
    return;
  }
  if (frame.position == e.position && frame.rotation == e.rotation) return;
  if (!e.body && !e.moved) {
    e.moved = true;  // from now on it meets statics the way a kinematic body does
    Reseat(e, nullptr);
    return;
  }
  e.position = frame.position;
  e.rotation = frame.rotation;
  e.object->setWorldTransform(ToBullet(frame.position, frame.rotation));
  world_.updateSingleAabb(e.object.get());
}

void Simulation::WriteBack(BodyEntry& b) {
  if (b.kinematic || !b.body->isActive()) return;
  const btTransform& pose = b.body->getWorldTransform();
  Transform& t = b.rigidbody->transform();
  t.SetPosition(ToVec3(pose.getOrigin()));
  t.SetRotation(ToQuat(pose.getRotation()));
  b.position = t.position();
  b.rotation = t.rotation();
}

ContactSide Simulation::SideOf(const ColliderEntry& e) const {
  ContactSide side{e.id, e.collider, nullptr};
  if (e.body) {
    SceneObject& bodyObject = e.body->rigidbody->object();
    if (&bodyObject != &e.collider->object()) side.body = &bodyObject;
    side.velocity = e.body->velocityBefore;
  }
  return side;
}

void Simulation::GatherContacts() {
  events_.BeginStep();
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher_.getManifoldByIndexInternal(i);
    const int points = m.getNumContacts();
    if (points == 0) continue;
    const bool trigger = !m.getBody0()->hasContactResponse() || !m.getBody1()->hasContactResponse();
    if (trigger) {
      // Points may lie just apart; a trigger counts only what overlaps or touches.
      for (int j = 0; j < points; ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        if (p.getDistance() > 0) continue;
        const ColliderEntry* a = EntryAt(m.getBody0(), p.m_index0);
        const ColliderEntry* b = EntryAt(m.getBody1(), p.m_index1);
        if (a && b) events_.Overlap(SideOf(*a), SideOf(*b));
      }
      // Nothing pushes a trigger's pair apart, so points Bullet keeps from earlier steps go stale
      // (a box that has passed right through still reads as inside). Triggers stay awake, so
      // every step finds their overlaps afresh.
      m.clearManifold();
      continue;
    }
    int deepest = 0;
    for (int j = 1; j < points; ++j)
      if (m.getContactPoint(j).getDistance() < m.getContactPoint(deepest).getDistance())
        deepest = j;
    const btManifoldPoint& p = m.getContactPoint(deepest);
    const ColliderEntry* a = EntryAt(m.getBody0(), p.m_index0);
    const ColliderEntry* b = EntryAt(m.getBody1(), p.m_index1);
    if (a && b)
      events_.Touch(SideOf(*a), SideOf(*b),
                    ToVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                    ToVec3(p.m_normalWorldOnB));
  }
  events_.EndStep();
}

}  // namespace outbreak
