#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collision_groups.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/simulation.h"

namespace outbreak {

namespace {

// Solid objects whose bounds the ray crosses, with the fraction of the ray where it enters them.
class RayCandidates : public btBroadphaseRayCallback {
 public:
  RayCandidates(const btVector3& from, const btVector3& to,
                std::vector<std::pair<btScalar, btCollisionObject*>>& found)
      : found(found), from_(from), to_(to) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (proxy->m_collisionFilterGroup & kTriggerGroups) return true;  // zones, not surfaces
    btScalar enters = 1;
    btVector3 normal;
    if (btRayAabb(from_, to_, proxy->m_aabbMin, proxy->m_aabbMax, enters, normal))
      found.push_back({enters, static_cast<btCollisionObject*>(proxy->m_clientObject)});
    return true;
  }

  std::vector<std::pair<btScalar, btCollisionObject*>>& found;

 private:
  btVector3 from_, to_;
};

// The candidates of the ray being cast. A cast runs no game code before it ends, so one buffer
// serves every cast, and a frame full of sight and ground checks allocates nothing for them.
std::vector<std::pair<btScalar, btCollisionObject*>>& CandidateBuffer() {
  static std::vector<std::pair<btScalar, btCollisionObject*>> buffer;
  buffer.clear();
  return buffer;
}

// Solid hits, the nearest or all of them.
class SolidRay : public btCollisionWorld::RayResultCallback {
 public:
  SolidRay(const Simulation& simulation, Vec3 from, Vec3 to, std::vector<RaycastHit>* all)
      : simulation_(simulation), from_(from), to_(to), all_(all) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    // A compound reports which of its children was hit as the "triangle".
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderEntry* entry = simulation_.EntryAt(result.m_collisionObject, child);
    if (!entry) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const float fraction = result.m_hitFraction;
    RaycastHit hit{entry->collider, from_ + (to_ - from_) * fraction,
                   glm::normalize(ToVec3(normal)), glm::distance(from_, to_) * fraction};
    m_collisionObject = result.m_collisionObject;
    if (all_) {
      all_->push_back(hit);
      return m_closestHitFraction;
    }
    nearest = hit;
    m_closestHitFraction = fraction;
    return fraction;
  }

  RaycastHit nearest;

 private:
  const Simulation& simulation_;
  Vec3 from_, to_;
  std::vector<RaycastHit>* all_;
};

// Colliders that overlap or touch a probe, once each.
class Overlaps : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(const Simulation& simulation, const btCollisionObject& probe,
           std::vector<Collider*>& found)
      : simulation_(simulation), probe_(probe), found_(found) {}

  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int childA, const btCollisionObjectWrapper* b, int,
                           int childB) override {
    if (point.getDistance() > 0) return 0;
    const bool probeFirst = a->getCollisionObject() == &probe_;
    const ColliderEntry* entry = simulation_.EntryAt((probeFirst ? b : a)->getCollisionObject(),
                                                     probeFirst ? childB : childA);
    if (entry && std::find(found_.begin(), found_.end(), entry->collider) == found_.end())
      found_.push_back(entry->collider);
    return 0;
  }

 private:
  const Simulation& simulation_;
  const btCollisionObject& probe_;
  std::vector<Collider*>& found_;
};

}  // namespace

Simulation* Physics::Running() {
  Engine* engine = Engine::CurrentOrNull();
  PhysicsWorld* world = engine ? PhysicsWorld::Of(*engine) : nullptr;
  return world ? &world->simulation() : nullptr;
}

bool Physics::Cast(Vec3 origin, Vec3 direction, float maxDistance, std::vector<RaycastHit>* all,
                   RaycastHit* nearest) {
  Simulation* simulation = Running();
  const float length = glm::length(direction);
  if (!simulation || length <= 0 || !(maxDistance > 0)) return false;
  const Vec3 to = origin + direction * (std::min(maxDistance, kRayReach) / length);
  const btVector3 from = ToBullet(origin), end = ToBullet(to);
  RayCandidates candidates(from, end, CandidateBuffer());
  simulation->world().getBroadphase()->rayTest(from, end, candidates);
  // Nearest bounds first: once something is hit, whatever the ray enters beyond it cannot be
  // nearer.
  std::sort(candidates.found.begin(), candidates.found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  SolidRay ray(*simulation, origin, to, all);
  const btTransform fromPose(btQuaternion::getIdentity(), from),
      toPose(btQuaternion::getIdentity(), end);
  for (const auto& [enters, object] : candidates.found) {
    if (!all && enters > ray.m_closestHitFraction) break;
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                    object->getWorldTransform(), ray);
  }
  if (nearest && ray.hasHit() && !all) *nearest = ray.nearest;
  return ray.hasHit();
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit) {
  return Cast(origin, direction, maxDistance, nullptr, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
  std::vector<RaycastHit> hits;
  RaycastAll(origin, direction, maxDistance, hits);
  return hits;
}

void Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                         std::vector<RaycastHit>& results) {
  results.clear();
  Cast(origin, direction, maxDistance, &results, nullptr);
  std::sort(results.begin(), results.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
  std::vector<Collider*> results;
  OverlapSphere(center, radius, results);
  return results;
}

void Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results) {
  results.clear();
  Simulation* simulation = Running();
  if (!simulation || !(radius >= 0)) return;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, IdentityRotation()));
  Overlaps overlaps(*simulation, probe, results);
  simulation->world().contactTest(&probe, overlaps);
}

}  // namespace outbreak
