#include "platform/kit/strike.h"

#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/body_part.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/health_component.h"
#include "platform/physics/rigidbody.h"

namespace outbreak {

namespace {

// Climbs the parents from the object itself, so a root counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

const SceneObject& HolderOf(const Component& weapon) {
  if (const auto* motor = weapon.object().GetComponentInParent<CharacterMotor>())
    return motor->object();
  const SceneObject* top = &weapon.object();
  while (top->parent()) top = top->parent();
  return *top;
}

HealthComponent* CharacterOf(const Collider& collider) {
  return collider.object().GetComponentInParent<HealthComponent>();
}

bool AreFriends(const SceneObject& a, const SceneObject& b) {
  const Actor* x = a.GetComponent<Actor>();
  const Actor* y = b.GetComponent<Actor>();
  // An object without an Actor is nobody's friend, so it can be struck by either side.
  return x && y && x->Side == y->Side;
}

bool Strikes(const Collider& collider, const HealthComponent& character,
             const SceneObject& attacker) {
  const SceneObject& body = character.object();
  if (collider.isTrigger || IsWithin(collider.object(), attacker)) return false;
  // Written as a negated comparison so that a NaN health also counts as no health left.
  if (!character.IsRegisteringHits || !(character.Health > 0) || AreFriends(body, attacker))
    return false;
  const bool zone = collider.object().GetComponent<BodyPart>() != nullptr;
  // A collider that is no zone counts only when the character has no zones at all. With a head
  // zone below it, the body's own capsule is passed over; without one, the capsule takes the hit.
  return zone || !body.GetComponentInChildren<BodyPart>();
}

bool IsScenery(const Collider& collider) {
  return !collider.isTrigger && !CharacterOf(collider) &&
         !collider.object().GetComponentInParent<Rigidbody>();
}

namespace {

constexpr float kInsideProbe = 0.01f;  // metres: a point this close to a zone is inside it

// A ray finds nothing it starts inside, so a foe pressed into the shooter, a hit zone of theirs
// round the point the shot starts from, is struck right there.
bool StartsInsideAZone(const SceneObject& attacker, Vec3 point, Vec3 direction, RaycastHit* hit) {
  static std::vector<Collider*> inside;
  Physics::OverlapSphere(point, kInsideProbe, inside);
  for (Collider* collider : inside) {
    const HealthComponent* character = CharacterOf(*collider);
    if (!character || !Strikes(*collider, *character, attacker)) continue;
    if (hit) *hit = RaycastHit{collider, point, -direction, 0};
    return true;
  }
  return false;
}

}  // namespace

bool CastShot(const SceneObject& attacker, Vec3 origin, Vec3 direction, float range,
              RaycastHit* hit) {
  auto stops = [&](const RaycastHit& candidate) {
    const Collider& collider = *candidate.collider;
    if (IsWithin(collider.object(), attacker)) return false;
    const HealthComponent* character = CharacterOf(collider);
    return !character || Strikes(collider, *character, attacker);
  };
  // A ray finds nothing it starts inside, so the stretch from the shooter's own middle, at the
  // muzzle's height, out to the muzzle is looked along first.
  Vec3 middle = attacker.transform.position();
  middle.y = origin.y;
  const Vec3 out = origin - middle;
  const float reach = glm::length(out);
  if (reach > 1e-3f && Physics::Raycast(middle, out / reach, reach, hit, stops)) return true;
  if (StartsInsideAZone(attacker, origin, direction, hit)) return true;
  return Physics::Raycast(origin, direction, range, hit, stops);
}

namespace {
struct HitWatchers {
  std::vector<std::pair<size_t, std::function<void(const Hit&)>>> list;
  size_t next = 1;
};
HitWatchers& Watchers() {
  static HitWatchers watchers;
  return watchers;
}
}  // namespace

size_t WatchHits(std::function<void(const Hit&)> watcher) {
  HitWatchers& w = Watchers();
  w.list.emplace_back(w.next, std::move(watcher));
  return w.next++;
}

void UnwatchHits(size_t id) {
  std::erase_if(Watchers().list, [id](const auto& entry) { return entry.first == id; });
}

void SendHit(const Hit& hit) {
  // A copy: a watcher may take itself, or another, off as it hears.
  const auto watchers = Watchers().list;
  for (const auto& [id, watcher] : watchers)
    if (watcher) watcher(hit);
  if (SceneObject* target = hit.Target.get()) target->Send("OnHit", hit);
}

}  // namespace outbreak
