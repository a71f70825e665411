#pragma once
// Queries against the running launch's physics world. They see colliders where the last physics
// step left them, or where they stood when they joined since. With no world, nothing is found.
#include <vector>

#include "platform/engine/collider.h"

namespace outbreak {

class Simulation;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // of the surface hit, facing the ray
  float distance = 0;
};

class Physics {
 public:
  // How far a ray reaches when no distance is given.
  static constexpr float kRayReach = 10000.0f;

  // The nearest solid collider along the ray; triggers are zones, not surfaces, and a collider
  // the ray starts inside is not hit.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kRayReach,
                      RaycastHit* hit = nullptr);
  // Every solid collider along the ray, nearest first. The second form fills a buffer the caller
  // keeps, to spare an allocation per query.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                            float maxDistance = kRayReach);
  static void RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                         std::vector<RaycastHit>& results);
  // Every collider whose volume reaches into the sphere, triggers included. The second form
  // fills a buffer the caller keeps, to spare an allocation per query.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);
  static void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results);

 private:
  static Simulation* Running();
  static bool Cast(Vec3 origin, Vec3 direction, float maxDistance, std::vector<RaycastHit>* all,
                   RaycastHit* nearest);
};

}  // namespace outbreak
