/*
 * Answers ray, swept-ball and overlap queries on the running physics world, in most cases by a
 * coarse search followed by a test of each shape. For rays, Physics::Cast walks the simulation's
 * trees with one RayRun, whose answer for each object limits the search for the next.
 * OverlapSphere hands the proxies around the ball to BallProbe, while SphereCast lets Bullet do
 * the sweep and BallSweep choose the hit. All of them turn a Bullet object and a child index into
 * a collider through EntryAt, and skip whatever has no entry. The helpers live for one query and
 * keep references to the caller's data.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collision_groups.h"
#include "platform/physics/overlap_shapes.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray_shapes.h"
#include "platform/physics/simulation.h"

namespace outbreak {

namespace {

// One ray through the solids: the nearest hit that the filter lets through, or every hit.
class RayRun {
 public:
  RayRun(const Simulation& simulation, const btVector3& from, const btVector3& direction,
         const RayFilter* accept, std::vector<RaycastHit>* all)
      : simulation_(simulation), from_(from), direction_(direction), accept_(accept), all_(all) {}

  // The reach left after testing `object`.
  btScalar operator()(const btCollisionObject* object, btScalar reach) {
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    // Each child is tested with the reach the one before it left. The child index tells EntryAt
    // which part of the compound was hit; a shape that stands alone passes -1.
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        reach = Test(*object, i, *compound->getChildShape(i), pose * compound->getChildTransform(i),
                     reach);
      return reach;
    }
    return Test(*object, -1, *shape, pose, reach);
  }

  bool found() const { return found_; }
  // Meaningful only once found() is true and when no list was given, since hits bound for a list
  // never reach nearest_.
  const RaycastHit& nearest() const { return nearest_; }

 private:
  // Returns `reach` unchanged for a miss, a shape without a collider and a hit the filter turns
  // down, so none of these hides what lies behind it.
  btScalar Test(const btCollisionObject& object, int child, const btCollisionShape& shape,
                const btTransform& pose, btScalar reach) {
    RayEntry entry;
    if (!Enters(object, shape, pose, reach, entry)) return reach;
    const ColliderEntry* collider = simulation_.EntryAt(&object, child);
    if (!collider) return reach;
    const btVector3 point = from_ + direction_ * entry.distance;
    RaycastHit hit{collider->collider, ToVec3(point), glm::normalize(ToVec3(entry.normal)),
                   static_cast<float>(entry.distance)};
    if (accept_ && !(*accept_)(hit)) return reach;
    found_ = true;
    // Collecting every hit must not shorten the ray, or the walk would skip the objects beyond
    // this one.
    if (all_) {
      all_->push_back(hit);
      return reach;
    }
    // Overwriting without comparing distances is right because the shape was tested within
    // `reach`, which is already the distance of the last accepted hit. After a hit at 12, the next
    // shape is tested only up to 12.
    nearest_ = hit;
    return entry.distance;
  }

  // Where the ray enters the shape at `pose` within `reach`, its normal in the world.
  bool Enters(const btCollisionObject& object, const btCollisionShape& shape,
              const btTransform& pose, btScalar reach, RayEntry& entry) const {
    // The ray moves into the shape's space, where the shape sits round the origin. The transpose
    // undoes a rotation, and the direction stays of unit length, so distances mean the same in
    // both spaces. With a box of half extent 1 at (5, 0, 0) and a ray from the origin along +X,
    // the local start is (-5, 0, 0) and the distance is 4.
    const btVector3 from = pose.invXform(from_);
    const btVector3 direction = pose.getBasis().transpose() * direction_;
    bool hit = false;
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = RayEntersBox(from, direction,
                           static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), reach,
                           entry);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = RayEntersBall(from, direction, static_cast<const btSphereShape&>(shape).getRadius(),
                            reach, entry);
        break;
      case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        hit = RayEntersCapsule(from, direction, capsule.getUpAxis(), capsule.getHalfHeight(),
                               capsule.getRadius(), reach, entry);
        break;
      }
      case EMPTY_SHAPE_PROXYTYPE:
        return false;
      // Returns directly, past the rotation below, because Cast already gives its normal in world
      // space.
      default:
        return Cast(object, shape, pose, reach, entry);
    }
    if (hit) entry.normal = pose.getBasis() * entry.normal;
    return hit;
  }

  // Any other shape (a hull) through Bullet's general ray test.
  bool Cast(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
            btScalar reach, RayEntry& entry) const {
    // Bullet takes two end points and answers with a fraction of the way between them, so the
    // segment ends exactly at `reach` and the fraction is scaled back: 0.25 of a reach of 8 is a
    // distance of 2.
    const btVector3 to = from_ + direction_ * reach;
    btCollisionWorld::ClosestRayResultCallback closest(from_, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), &shape, pose, closest);
    if (!closest.hasHit()) return false;
    entry.distance = closest.m_closestHitFraction * reach;
    entry.normal = closest.m_hitNormalWorld;
    return true;
  }

  const Simulation& simulation_;
  btVector3 from_, direction_;
  // Null lets every hit through.
  const RayFilter* accept_;
  // Null asks for the nearest hit alone.
  std::vector<RaycastHit>* all_;
  bool found_ = false;
  RaycastHit nearest_;
};

// Colliders that overlap or touch a probe, once each.
class Overlaps : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(const Simulation& simulation, const btCollisionObject& probe,
           std::vector<Collider*>& found)
      : simulation_(simulation), probe_(probe), found_(found) {}

  // Accepts any pair, so collision groups and masks hide nothing from the probe.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int childA, const btCollisionObjectWrapper* b, int,
                           int childB) override {
    // Bullet also reports points where the shapes are close but still apart, with a positive
    // distance. A gap of 0.02 is ignored; 0 (touching) and -0.02 (overlapping) count.
    if (point.getDistance() > 0) return 0;
    // The probe may come as either object of the pair, so it is told by its address, and the child
    // index is taken from the other side.
    const bool probeFirst = a->getCollisionObject() == &probe_;
    const ColliderEntry* entry = simulation_.EntryAt((probeFirst ? b : a)->getCollisionObject(),
                                                     probeFirst ? childB : childA);
    // One pair can yield several contact points, and `found_` may already hold colliders from
    // earlier objects, so the whole list is searched before adding.
    if (entry && std::find(found_.begin(), found_.end(), entry->collider) == found_.end())
      found_.push_back(entry->collider);
    return 0;
  }

 private:
  const Simulation& simulation_;
  const btCollisionObject& probe_;
  std::vector<Collider*>& found_;
};

// Every collider whose shape a ball reaches into, once each: exact answers for boxes, balls and
// capsules, Bullet's contact test for anything else.
class BallProbe : public btBroadphaseAabbCallback {
 public:
  BallProbe(Simulation& simulation, const btVector3& centre, btScalar radius,
            std::vector<Collider*>& found)
      : simulation_(simulation), centre_(centre), radius_(radius), found_(found) {}

  // The broadphase compares bounding boxes only, so each object still needs the test of its real
  // shape. The result is true whatever was found, as the query wants every overlap.
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        Probe(*object, i, *compound->getChildShape(i), pose * compound->getChildTransform(i));
    } else {
      Probe(*object, -1, *shape, pose);
    }
    return true;
  }

 private:
  void Probe(const btCollisionObject& object, int child, const btCollisionShape& shape,
             const btTransform& pose) {
    // Moving the ball's centre into the shape's space is enough: a rotation and a shift leave its
    // radius as it is.
    const btVector3 centre = pose.invXform(centre_);
    bool meets = false;
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        meets = BallMeetsBox(centre, radius_,
                             static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        meets =
            BallMeetsBall(centre, radius_, static_cast<const btSphereShape&>(shape).getRadius());
        break;
      case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        meets = BallMeetsCapsule(centre, radius_, capsule.getUpAxis(), capsule.getHalfHeight(),
                                 capsule.getRadius());
        break;
      }
      case EMPTY_SHAPE_PROXYTYPE:
        return;
      default:
        // This tests the whole object, not just this child, and Overlaps adds the colliders
        // itself. In a compound other children may be reported here as well as by their own Probe;
        // the search for duplicates keeps each collider to one place in the list.
        Contact(object);
        return;
    }
    if (!meets) return;
    if (const ColliderEntry* entry = simulation_.EntryAt(&object, child)) Add(entry->collider);
  }

  // Bullet's test of the probe against one object, for shapes without an exact answer here.
  void Contact(const btCollisionObject& object) {
    // Built for the first shape that needs it and reused for the rest of the query, so a query
    // that meets only boxes, balls and capsules never pays for it.
    if (!probe_) {
      sphere_.emplace(radius_);
      probe_.emplace();
      probe_->setCollisionShape(&*sphere_);
      probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre_));
    }
    Overlaps overlaps(simulation_, *probe_, found_);
    simulation_.world().contactPairTest(&*probe_, const_cast<btCollisionObject*>(&object),
                                        overlaps);
  }

  void Add(Collider* collider) {
    if (std::find(found_.begin(), found_.end(), collider) == found_.end())
      found_.push_back(collider);
  }

  Simulation& simulation_;
  btVector3 centre_;
  btScalar radius_;
  std::vector<Collider*>& found_;
  // probe_ points at the shape inside sphere_, so sphere_ is declared first to be destroyed last,
  // and a BallProbe must not be copied or moved once Contact has run.
  std::optional<btSphereShape> sphere_;
  std::optional<btCollisionObject> probe_;
};

// The first solid a swept ball touches, through Bullet's own sweep; triggers never stop it.
class BallSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  BallSweep(const Simulation& simulation, const btVector3& from, const btVector3& to,
            const RayFilter& accept, RaySolids solids)
      : simulation_(simulation), from_(from), to_(to), accept_(accept), solids_(solids) {}

  // Decided before any shape is swept: bodies count only for RaySolids::All, lone colliders
  // always, and objects with any other owner index never.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == kBodyOwner) return solids_ == RaySolids::All;
    return object->getUserIndex() == kColliderOwner;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    // For a compound Bullet passes the child's index in m_triangleIndex; without shape info the
    // object has a single shape, hence -1.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderEntry* entry = simulation_.EntryAt(result.m_hitCollisionObject, child);
    // Bullet may report hits in any order, so one that is not nearer than the best so far is
    // dropped here, before the filter is asked.
    if (!entry || entry->trigger || result.m_hitFraction >= m_closestHitFraction) return 1;
    // Where the ball's centre is at the moment of contact: sweeping 10 units with a fraction of
    // 0.3 gives a distance of 3, whereas hit.point lies on the surface touched.
    const btVector3 centre = from_.lerp(to_, result.m_hitFraction);
    const btVector3 normal =
        normalInWorld ? result.m_hitNormalLocal
                      : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                            result.m_hitNormalLocal;
    // Bullet reports the point of contact in the world, whatever the field's name says.
    RaycastHit hit{entry->collider, ToVec3(result.m_hitPointLocal), glm::normalize(ToVec3(normal)),
                   static_cast<float>(from_.distance(centre))};
    if (!accept_(hit)) return 1;
    // Lowered only for an accepted hit. Doing so before the filter would let a rejected solid hide
    // an accepted one behind it.
    m_closestHitFraction = result.m_hitFraction;
    nearest = hit;
    found = true;
    return result.m_hitFraction;
  }

  bool found = false;
  RaycastHit nearest;

 private:
  const Simulation& simulation_;
  btVector3 from_, to_;
  const RayFilter& accept_;
  RaySolids solids_;
};

}  // namespace

// Null when no engine is running, or when its physics is absent or not a PhysicsWorld; the queries
// then find nothing.
Simulation* Physics::Running() {
  Engine* engine = Engine::CurrentOrNull();
  PhysicsWorld* world = engine ? PhysicsWorld::Of(*engine) : nullptr;
  return world ? &world->simulation() : nullptr;
}

bool Physics::Cast(Vec3 origin, Vec3 direction, float maxDistance, const RayFilter* accept,
                   RaySolids solids, std::vector<RaycastHit>* all, RaycastHit* nearest) {
  Simulation* simulation = Running();
  const float length = glm::length(direction);
  // Written as !(maxDistance > 0) so that NaN is turned down along with zero and negative
  // distances. A direction of zero length is refused before it is divided by.
  if (!simulation || length <= 0 || !(maxDistance > 0)) return false;
  const btScalar reach = std::min(maxDistance, kRayReach);
  const btVector3 from = ToBullet(origin), unit = ToBullet(direction / length);
  RayRun ray(*simulation, from, unit, accept, all);
  // The nearest hit among the still solids bounds the search among the moving ones.
  btScalar left = reach;
  // Walk returns nothing, so the lambda stores the reach in `left` for the next walk to start
  // from. With a reach of 100, a still solid at 12 has the moving ones searched up to 12, and one
  // found at 7 leaves the bodies only 7.
  const auto test = [&](const btCollisionObject* o, btScalar r) { return left = ray(o, r); };
  simulation->StillSolids().Walk(from, unit, left, test);
  simulation->MovedSolids().Walk(from, unit, left, test);
  if (solids == RaySolids::All) simulation->Bodies().Walk(from, unit, left, test);
  // On a miss the caller's RaycastHit stays as it was, so it is to be read only when the result is
  // true.
  if (nearest && ray.found() && !all) *nearest = ray.nearest();
  return ray.found();
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit) {
  return Cast(origin, direction, maxDistance, nullptr, RaySolids::All, nullptr, hit);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                      RayFilter accept, RaySolids solids) {
  // `accept` is this call's own parameter, so its address holds until Cast returns, and nothing
  // keeps it longer.
  return Cast(origin, direction, maxDistance, &accept, solids, nullptr, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
  std::vector<RaycastHit> hits;
  Cast(origin, direction, maxDistance, nullptr, RaySolids::All, &hits, nullptr);
  // Hits arrive in the order the trees were walked, which is not by distance. Those at equal
  // distances end up in no particular order.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                         RaycastHit* hit, RayFilter accept, RaySolids solids) {
  Simulation* simulation = Running();
  const float length = glm::length(direction);
  if (!simulation || length <= 0 || !(maxDistance > 0) || !(radius > 0)) return false;
  const btVector3 from = ToBullet(origin);
  // `direction` may have any length: (0, 0, 5) with a maxDistance of 20 ends 20 units along Z, not
  // 100.
  const btVector3 to = ToBullet(origin + direction / length * std::min(maxDistance, kRayReach));
  btSphereShape ball(radius);
  BallSweep sweep(*simulation, from, to, accept, solids);
  simulation->world().convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), sweep);
  if (sweep.found && hit) *hit = sweep.nearest;
  return sweep.found;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
  std::vector<Collider*> results;
  OverlapSphere(center, radius, results);
  return results;
}

void Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results) {
  // Cleared before the early return, so a reused buffer never keeps colliders from an earlier
  // query.
  results.clear();
  Simulation* simulation = Running();
  if (!simulation || !(radius >= 0)) return;
  // The cube round the ball is only the coarse search. With radius 2, something at an offset of
  // (1.9, 1.9, 1.9) is inside the cube but about 3.3 away, and BallProbe turns it down. Radius 0
  // is allowed and asks about a single point.
  const btVector3 centre = ToBullet(center), reach(radius, radius, radius);
  BallProbe probe(*simulation, centre, radius, results);
  simulation->ProxiesWithin(centre - reach, centre + reach, probe);
}

}  // namespace outbreak
