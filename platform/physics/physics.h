#pragma once
// Queries against the running launch's physics world. They see colliders where the last physics
// step left them, or where they stood when they joined since. With no world, nothing is found.
#include <concepts>
#include <type_traits>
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

// Which hits a ray counts: a callable taking a RaycastHit, held by reference for the length of one
// query, so that a filtered ray allocates nothing.
class RayFilter {
 public:
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, RayFilter> &&
           std::is_invocable_r_v<bool, const F&, const RaycastHit&>)
      RayFilter(const F& accept)  // NOLINT: made in place from any callable
      : accept_(&accept), call_([](const void* a, const RaycastHit& hit) {
          return static_cast<bool>((*static_cast<const F*>(a))(hit));
        }) {}

  bool operator()(const RaycastHit& hit) const { return call_(accept_, hit); }

 private:
  const void* accept_;
  bool (*call_)(const void*, const RaycastHit&);
};

// Which solids a ray looks at. What a Rigidbody carries (characters, crates) is never scenery, so
// a ray that looks for scenery alone leaves them out, crowd and all.
enum class RaySolids { All, WithoutBodies };

class Physics {
 public:
  // How far a ray reaches when no distance is given.
  static constexpr float kRayReach = 10000.0f;

  // The nearest solid collider along the ray; triggers are zones, not surfaces, and a collider
  // the ray starts inside is not hit.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kRayReach,
                      RaycastHit* hit = nullptr);
  // The nearest solid hit that `accept` lets through; what it turns down does not block the ray.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                      RayFilter accept, RaySolids solids = RaySolids::All);
  // A ball of `radius` swept from `origin` along `direction`: the first solid it touches that
  // `accept` lets through, with `distance` how far the ball's centre got (0 for a solid it starts
  // in). Triggers never stop it. For a camera that must not pass into walls.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                         RaycastHit* hit, RayFilter accept, RaySolids solids = RaySolids::All);
  // Every solid collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                            float maxDistance = kRayReach);
  // Every collider whose volume reaches into the sphere, triggers included. The second form
  // fills a buffer the caller keeps, to spare an allocation per query.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);
  static void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results);

 private:
  static Simulation* Running();
  static bool Cast(Vec3 origin, Vec3 direction, float maxDistance, const RayFilter* accept,
                   RaySolids solids, std::vector<RaycastHit>* all, RaycastHit* nearest);
};

}  // namespace outbreak
