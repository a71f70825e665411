#pragma once
// What Bullet holds of the scene: one entry per collider and per body taking part, kept in step
// with the components. Internal to the physics library.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/ray_tree.h"

namespace outbreak {

class PhysicsCollider;
class Rigidbody;
class Simulation;
struct BodyEntry;

// Bullet objects carry their entry in the user pointer; the user index says which kind it is.
inline constexpr int kColliderOwner = 1;
inline constexpr int kBodyOwner = 2;

struct ColliderEntry {
  PhysicsCollider* collider;
  Simulation* simulation;
  uint32_t id;
  size_t slot;                // in Simulation::colliders_
  BodyEntry* body = nullptr;  // the Rigidbody it moves with; nullptr: static
  // A collider without a body that game code has moved; it counts as moving from then on.
  bool moved = false;
  // What the shape was built from, to notice edits.
  bool trigger = false;
  Vec3 scale{1.0f};
  std::vector<float> key;
  std::unique_ptr<btCollisionShape> shape;  // nullptr: nothing to build, takes no part
  // Standalone (statics and triggers) it has an object of its own; a solid on a body is a child
  // of the body's compound shape instead.
  std::unique_ptr<btCollisionObject> object;
  int child = -1;
  // Where it was placed: in the world when standalone, relative to the body when a child.
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  // The version of its object's world pose when placed or last synced: while it stands, the
  // collider has not moved.
  uint64_t poseVersion = 0;
};

struct BodyEntry {
  Rigidbody* rigidbody;
  Simulation* simulation;
  size_t slot;  // in Simulation::bodies_
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderEntry*> members;  // every collider that moves with it
  std::vector<ColliderEntry*> solids;   // the compound's children, by child index
  // The settings it was built with, to notice edits.
  float mass = 1, drag = 0, angularDrag = 0;
  bool kinematic = false, gravity = true, frozen = false;
  // Its object's pose when last placed or written back; anything else is a move by game code.
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  Vec3 velocityBefore{0.0f};  // as the current step began
};

class Simulation {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr float kMinMass = 0.001f;  // a lighter Rigidbody weighs this much

  Simulation();
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  void Join(PhysicsCollider& collider);
  void Leave(PhysicsCollider& collider);
  void Join(Rigidbody& rigidbody);
  void Leave(Rigidbody& rigidbody);

  // Takes in what game code changed, simulates, writes dynamic bodies back and gathers events.
  void Step(float seconds);
  ContactEvents& events() { return events_; }

  btCollisionWorld& world() { return world_; }
  // The collider behind a Bullet object; `child` picks a body's compound child.
  ColliderEntry* EntryAt(const btCollisionObject* object, int child) const;

  // What rays walk: the solids that stand still (rebuilt when one joins or leaves, as after a
  // level loads), those without a body that game code has moved, and the bodies (both rebuilt
  // after a step or a change).
  // Calls `callback` for every object whose bounds meet the box: the broadphase's own query,
  // walked with a stack kept from one query to the next instead of one allocated per query.
  void ProxiesWithin(const btVector3& min, const btVector3& max,
                     btBroadphaseAabbCallback& callback);
  const RayTree& StillSolids();
  const RayTree& MovedSolids();
  const RayTree& Bodies();

 private:
  BodyEntry* NearestBody(const PhysicsCollider& collider) const;
  void Place(ColliderEntry& entry);
  void Unplace(ColliderEntry& entry);
  void Reseat(ColliderEntry& entry, BodyEntry* body);
  void Configure(BodyEntry& body);
  void WakeTouching(const btCollisionObject& object);
  void SyncBody(BodyEntry& body);
  void SyncCollider(ColliderEntry& entry);
  void WriteBack(BodyEntry& body);
  void GatherContacts();
  ContactSide SideOf(const ColliderEntry& entry) const;
  // Notes that a tree no longer holds what the world does.
  void Changed(const btCollisionObject& object);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  btEmptyShape noShape_;  // for bodies without solid colliders
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  uint32_t lastId_ = 0;
  std::vector<float> scratchKey_;
  ContactEvents events_;
  // Steps until the broadphase has moved new statics into its tree of resting objects, one by
  // one; then that tree is rebuilt in one go, as after a level loads. 0: nothing to rebuild.
  static constexpr int kSettleSteps = btDbvtBroadphase::STAGECOUNT + 1;
  int settling_ = 0;
  RayTree still_, moved_, bodyTree_;
  bool stillChanged_ = true, movedChanged_ = true, bodiesChanged_ = true;
  std::vector<const btCollisionObject*> treeScratch_;
  std::vector<const btDbvtNode*> walk_;
};

}  // namespace outbreak
