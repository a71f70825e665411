/*
 * Keeps a Bullet world in step with the components, through entries that are owned here and
 * pointed to by each component's entry_. Place makes a collider either a child of its body's
 * compound shape or an object of its own, Unplace withdraws it, and Reseat does both when its
 * shape or body changes. Configure rebuilds a body from its members and settings. Changes only
 * mark the ray trees as outdated; the next request for a tree rebuilds it.
 */
#include "platform/physics/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collision_groups.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/rigidbody.h"

namespace outbreak {

namespace {

// Bullet keeps (1 - damping) ^ seconds of the velocity; a Rigidbody's drag keeps
// (1 - drag x step) of it per fixed step.
float DampingOf(float drag) {
  // For a step of 0.02 s, drag 1 keeps 0.98 per step and 0.98 ^ 50, about 0.364, per second, so
  // the damping is about 0.636. A drag that would keep nothing or less returns 1 early, as a
  // negative base has no real fractional power; a negative drag clamps to 0.
  const float kept = 1.0f - drag * kFixedStep;
  if (kept <= 0) return 1;
  return std::clamp(1.0f - std::pow(kept, 1.0f / kFixedStep), 0.0f, 1.0f);
}

// Fills the gap with the last entry, so removal costs the same at any position but list order is
// not kept. Only the owning pointers swap: entries stay at their addresses, and the moved one must
// learn its new slot.
template <class Entry>
void RemoveAt(std::vector<std::unique_ptr<Entry>>& list, size_t slot) {
  std::swap(list[slot], list.back());
  list[slot]->slot = slot;
  list.pop_back();
}

}  // namespace

Simulation::Simulation() {
  world_.setGravity(btVector3(0, kGravity, 0));
  // Sleeping statics keep their bounds; what moves is updated by hand or by being awake.
  world_.setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() {
  // The world holds plain pointers, so objects are taken out of it before they are freed. Bodies
  // go before colliders because their compounds point at shapes the collider entries own.
  for (auto& b : bodies_) {
    b->rigidbody->entry_ = nullptr;
    world_.removeRigidBody(b->body.get());
  }
  for (auto& e : colliders_) {
    e->collider->entry_ = nullptr;
    if (e->object) world_.removeCollisionObject(e->object.get());
  }
  bodies_.clear();
  colliders_.clear();
}

ColliderEntry* Simulation::EntryAt(const btCollisionObject* object, int child) const {
  if (object->getUserIndex() == kColliderOwner)
    return static_cast<ColliderEntry*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyOwner) return nullptr;
  const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
  // Standalone objects ignore the child index. For a body a negative index means the first solid,
  // and one past the end, or a body without solids, gives nullptr.
  const size_t i = child < 0 ? 0 : static_cast<size_t>(child);
  return i < body->solids.size() ? body->solids[i] : nullptr;
}

BodyEntry* Simulation::NearestBody(const PhysicsCollider& collider) const {
  // The search starts at the collider's own object and passes over a Rigidbody that has not
  // joined, so a disabled one leaves its colliders to the next body above.
  for (const SceneObject* o = &collider.object(); o; o = o->parent())
    if (const Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->entry_) return rb->entry_;
  return nullptr;
}

// ---- colliders ---------------------------------------------------------------------------

void Simulation::Join(PhysicsCollider& collider) {
  auto owned = std::make_unique<ColliderEntry>();
  ColliderEntry& e = *owned;
  e.collider = &collider;
  e.simulation = this;
  e.id = ++lastId_;
  e.slot = colliders_.size();
  colliders_.push_back(std::move(owned));
  collider.entry_ = &e;
  // The body has to be known before Place, which chooses between compound child and standalone
  // object by it.
  e.body = NearestBody(collider);
  if (e.body) e.body->members.push_back(&e);
  Place(e);
}

void Simulation::Leave(PhysicsCollider& collider) {
  ColliderEntry& e = *collider.entry_;
  events_.Forget(e.id);
  const std::unique_ptr<btCollisionShape> shape =
      std::move(e.shape);  // outlives the compound's use
  // Read before Unplace resets the child index. Configure then runs after the collider has left
  // members, so the new compound is built without it.
  BodyEntry* parent = e.child >= 0 ? e.body : nullptr;
  Unplace(e);
  if (e.body) std::erase(e.body->members, &e);
  if (parent) Configure(*parent);
  collider.entry_ = nullptr;
  RemoveAt(colliders_, e.slot);
}

void Simulation::Place(ColliderEntry& e) {
  const PhysicsCollider& c = *e.collider;
  const ShapeFrame frame = c.WorldFrame();
  // From here to the key, this records what SyncCollider compares at each step. It is stored even
  // when no shape results, so such a collider is not rebuilt until something changes.
  e.poseVersion = c.transform().version();
  e.trigger = c.isTrigger;
  e.scale = frame.scale;
  e.key.clear();
  c.ShapeKey(e.key);
  e.shape = c.MakeShape(frame.scale);
  if (!e.shape) return;
  // Contact response is switched off per Bullet object, not per compound child, so a trigger on a
  // body needs its own object.
  if (e.body && !e.trigger) {
    const Transform& body = e.body->rigidbody->transform();
    // The pose is stored relative to the body: with the body at (5,0,0) turned 90 degrees about y,
    // a collider at (5,0,-1) is stored at (1,0,0).
    const Quat inverse = glm::inverse(body.rotation());
    e.position = inverse * (frame.position - body.position());
    e.rotation = inverse * frame.rotation;
    e.child = 0;  // numbered when the compound is built
    Configure(*e.body);
    return;
  }
  const bool still = !e.body && !e.moved;
  int group = still ? kStaticSolid : kMovingSolid;
  int flags = still ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (e.trigger) {
    group = still ? kStaticTrigger : kMovingTrigger;
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  e.position = frame.position;
  e.rotation = frame.rotation;
  e.object = std::make_unique<btCollisionObject>();
  e.object->setCollisionShape(e.shape.get());
  e.object->setCollisionFlags(flags);
  e.object->setWorldTransform(ToBullet(frame.position, frame.rotation));
  e.object->setUserPointer(&e);
  e.object->setUserIndex(kColliderOwner);
  // Resting solids sleep, so that bodies asleep on them cost nothing; everything else stays awake
  // to notice what comes by.
  e.object->forceActivationState(group == kStaticSolid ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  world_.addCollisionObject(e.object.get(), group, MaskOf(group));
  // Changed reads the group from the broadphase proxy, which exists only once the object is in the
  // world.
  Changed(*e.object);
}

void Simulation::Unplace(ColliderEntry& e) {
  if (e.object) {
    // Both calls must precede the removal, which destroys the contact manifolds WakeTouching
    // searches and the proxy Changed reads.
    WakeTouching(*e.object);
    Changed(*e.object);
    world_.removeCollisionObject(e.object.get());
    e.object.reset();
  }
  // For a compound child this only drops the mark; the compound still points at the shape until
  // the caller runs Configure on the body.
  e.child = -1;
}

void Simulation::Reseat(ColliderEntry& e, BodyEntry* body) {
  const std::unique_ptr<btCollisionShape> shape =
      std::move(e.shape);  // outlives the compound's use
  BodyEntry* parent = e.child >= 0 ? e.body : nullptr;
  Unplace(e);
  if (body != e.body) {
    if (e.body) std::erase(e.body->members, &e);
    e.body = body;
    if (body) body->members.push_back(&e);
  }
  Place(e);
  // Place has already rebuilt the old body if the collider is still its child. Otherwise, as when
  // it became a trigger or changed bodies, the old compound must be rebuilt before the old shape
  // is freed.
  if (parent && (e.child < 0 || e.body != parent)) Configure(*parent);
}

// Wakes dynamic bodies that share a manifold with the object; otherwise a body asleep on a removed
// floor would stay hanging.
void Simulation::WakeTouching(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    const btCollisionObject* other = m->getBody0() == &object   ? m->getBody1()
                                     : m->getBody1() == &object ? m->getBody0()
                                                                : nullptr;
    if (other && !other->isStaticOrKinematicObject())
      const_cast<btCollisionObject*>(other)->activate(true);
  }
}

// Bodies are not handled here: Configure and Leave set bodiesChanged_ themselves. An object
// outside the broadphase has group 0 and changes nothing.
void Simulation::Changed(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  const int group = proxy ? proxy->m_collisionFilterGroup : 0;
  if (group == kStaticSolid) stillChanged_ = true;
  if (group == kStaticSolid || group == kStaticTrigger) settling_ = kSettleSteps;
  if (group == kMovingSolid) movedChanged_ = true;
}

void Simulation::ProxiesWithin(const btVector3& min, const btVector3& max,
                               btBroadphaseAabbCallback& callback) {
  const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
  for (const btDbvt& set : broadphase_.m_sets) {
    if (!set.m_root) continue;
    // The stack is shared between queries, so a callback must not start another one: that would
    // clear the nodes still to visit.
    walk_.clear();
    walk_.push_back(set.m_root);
    while (!walk_.empty()) {
      const btDbvtNode* node = walk_.back();
      walk_.pop_back();
      if (!Intersect(node->volume, box)) continue;
      if (node->isinternal()) {
        walk_.push_back(node->childs[0]);
        walk_.push_back(node->childs[1]);
      } else {
        callback.process(static_cast<const btBroadphaseProxy*>(node->data));
      }
    }
  }
}

const RayTree& Simulation::StillSolids() {
  if (!stillChanged_) return still_;
  stillChanged_ = false;
  treeScratch_.clear();
  // An entry has an object only while that object is in the world, so its broadphase handle can be
  // read without a check.
  for (const auto& e : colliders_)
    if (e->object && e->object->getBroadphaseHandle()->m_collisionFilterGroup == kStaticSolid)
      treeScratch_.push_back(e->object.get());
  still_.Build(treeScratch_);
  return still_;
}

const RayTree& Simulation::MovedSolids() {
  if (!movedChanged_) return moved_;
  movedChanged_ = false;
  treeScratch_.clear();
  for (const auto& e : colliders_)
    if (e->object && e->object->getBroadphaseHandle()->m_collisionFilterGroup == kMovingSolid)
      treeScratch_.push_back(e->object.get());
  moved_.Build(treeScratch_);
  return moved_;
}

const RayTree& Simulation::Bodies() {
  if (!bodiesChanged_) return bodyTree_;
  bodiesChanged_ = false;
  treeScratch_.clear();
  for (const auto& b : bodies_)
    if (!b->solids.empty() && b->body->getBroadphaseHandle()) treeScratch_.push_back(b->body.get());
  bodyTree_.Build(treeScratch_);
  return bodyTree_;
}

// ---- bodies ------------------------------------------------------------------------------

void Simulation::Join(Rigidbody& rigidbody) {
  auto owned = std::make_unique<BodyEntry>();
  BodyEntry& b = *owned;
  b.rigidbody = &rigidbody;
  b.simulation = this;
  b.slot = bodies_.size();
  b.position = rigidbody.transform().position();
  b.rotation = rigidbody.transform().rotation();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &noShape_);
  info.m_startWorldTransform = ToBullet(b.position, b.rotation);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b);
  b.body->setUserIndex(kBodyOwner);
  bodies_.push_back(std::move(owned));
  // Set before the search below, since NearestBody sees only a Rigidbody that has an entry.
  rigidbody.entry_ = &b;
  // Colliders already in the world below it move with it from now on.
  std::vector<PhysicsCollider*> below;
  rigidbody.object().GetComponentsInChildren(below);
  for (PhysicsCollider* c : below)
    if (c->entry_)
      if (BodyEntry* nearest = NearestBody(*c); nearest != c->entry_->body)
        Reseat(*c->entry_, nearest);
  Configure(b);
  // Velocities come after Configure, which zeroes them when the body turns kinematic.
  b.body->setLinearVelocity(ToBullet(rigidbody.velocity_));
  b.body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
}

void Simulation::Leave(Rigidbody& rigidbody) {
  BodyEntry& b = *rigidbody.entry_;
  // Cleared first, so that NearestBody passes over this body when its colliders look for a new
  // one.
  rigidbody.entry_ = nullptr;
  rigidbody.velocity_ = rigidbody.angularVelocity_ = Vec3(0.0f);
  rigidbody.moveTarget_.reset();
  WakeTouching(*b.body);
  bodiesChanged_ = true;
  world_.removeRigidBody(b.body.get());
  // The body lets go of the compound before it is freed.
  b.body->setCollisionShape(&noShape_);
  b.compound.reset();
  for (ColliderEntry* e : b.members) e->child = -1;  // the compound went with the body
  // A copy, because Reseat erases each collider from b.members during the loop.
  const std::vector<ColliderEntry*> members = b.members;
  for (ColliderEntry* e : members) Reseat(*e, NearestBody(*e->collider));
  RemoveAt(bodies_, b.slot);
}

void Simulation::Configure(BodyEntry& b) {
  btRigidBody& body = *b.body;
  bodiesChanged_ = true;
  // Taken out and added again at the end, because Bullet takes the collision group and mask when a
  // body is added.
  if (body.getBroadphaseHandle()) {
    WakeTouching(body);
    world_.removeRigidBody(&body);
  }
  // A body has a handful of colliders: a plain pass over them beats a tree per body.
  auto compound = std::make_unique<btCompoundShape>(false);
  // Child numbers must match positions in both solids and the compound: with members solid,
  // trigger, solid, the solids get 0 and 1 and the trigger is skipped.
  b.solids.clear();
  for (ColliderEntry* e : b.members) {
    if (e->child < 0) continue;
    e->child = static_cast<int>(b.solids.size());
    b.solids.push_back(e);
    compound->addChildShape(ToBullet(e->position, e->rotation), e->shape.get());
  }
  // The new shape is set before the old compound is freed by the assignment below.
  body.setCollisionShape(b.solids.empty() ? static_cast<btCollisionShape*>(&noShape_)
                                          : compound.get());
  b.compound = std::move(compound);

  const Rigidbody& rb = *b.rigidbody;
  if (rb.isKinematic != b.kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  // Logged on crossing the limit only: going from 1 to 0 is reported, a further edit to 0.0005 is
  // not.
  if (rb.mass < kMinMass && b.mass != kMinMass) {
    char mass[32];
    std::snprintf(mass, sizeof mass, "%g", rb.mass);
    Log::Write("physics: " + rb.object().Path() + "'s Rigidbody mass " + mass +
               " is too small; it weighs 0.001");
  }
  b.mass = std::max(rb.mass, kMinMass);
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  b.kinematic = rb.isKinematic;
  b.gravity = rb.useGravity;
  b.frozen = rb.freezeRotation;

  btVector3 inertia(0, 0, 0);
  // Without solids the inertia stays zero, which Bullet treats as unturnable by torque.
  if (!b.kinematic && !b.solids.empty()) b.compound->calculateLocalInertia(b.mass, inertia);
  body.setMassProps(b.kinematic ? 0 : b.mass, inertia);
  body.updateInertiaTensor();
  // Set after the mass: a massless body reads as static to Bullet, a kinematic one must not.
  const int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  body.setCollisionFlags(b.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  // Forced, because Bullet's plain setter cannot leave DISABLE_DEACTIVATION when a kinematic body
  // becomes dynamic.
  body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDamping(DampingOf(b.drag), DampingOf(b.angularDrag));
  body.setAngularFactor(b.frozen ? 0 : 1);
  // Adding a dynamic body gives it the world's gravity unless this flag is set, which would undo a
  // zero gravity set here.
  body.setFlags(b.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(btVector3(0, b.gravity ? kGravity : 0, 0));
  const int group = b.kinematic ? kMovingSolid : kDynamicSolid;
  // A body without solids still joins, so it can fall and move, but its zero mask lets it meet
  // nothing.
  world_.addRigidBody(&body, group, b.solids.empty() ? 0 : MaskOf(group));
}

}  // namespace outbreak
