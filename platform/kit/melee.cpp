#include "platform/kit/melee.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/health_component.h"
#include "platform/kit/strike.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {
constexpr float kChestHeight = 1.2f;  // where blows are aimed from, above the wielder's feet
}  // namespace

int Melee::Operate(float seconds, bool attacking) {
  cadence_.Advance(seconds, attacking);
  int blows = 0;
  // A loop rather than a single test, so one long frame can strike as many blows as the cadence
  // grants.
  while (attacking && cadence_.Take(Rate)) {
    Swing();
    ++blows;
  }
  return blows;
}

namespace {
// What a blow's ball finds, shared by every weapon: a blow is done reading it before its hits go
// out, so that one weapon struck again from a hit finds it free. It grows to the thickest crowd
// once, instead of once for every zombie's fists.
std::vector<Collider*>& ProbeFinds() {
  thread_local std::vector<Collider*> finds;
  return finds;
}
}  // namespace

Melee::Melee() {
  struck_.reserve(kStruckRoom);
}

int Melee::Swing() {
  ++swings_;
  const SceneObject& wielder = HolderOf(*this);
  const float reach = std::isfinite(Reach) ? std::max(0.0f, Reach) : 0.0f;
  Vec3 forward = wielder.transform.forward();
  forward.y = 0;
  forward = glm::length(forward) > 0 ? glm::normalize(forward) : Vec3(0, 0, 1);
  const Vec3 chest = wielder.transform.position() + Vec3(0, kChestHeight, 0);
  const Vec3 centre = chest + forward * (reach / 2);
  std::vector<Collider*>& finds = ProbeFinds();
  Physics::OverlapSphere(centre, reach / 2, finds);

  // The zone of each character nearest the middle of the blow takes it.
  std::vector<Struck>& struck = struck_;
  struck.clear();
  for (Collider* collider : finds) {
    HealthComponent* character = CharacterOf(*collider);
    if (!character || !Strikes(*collider, *character, wielder)) continue;
    const Vec3 point = collider->ClosestPoint(centre);
    const float distance = glm::distance(point, centre);
    auto same = std::find_if(struck.begin(), struck.end(),
                             [&](const Struck& s) { return s.character == character; });
    if (same == struck.end())
      struck.push_back({character, collider, point, distance});
    else if (distance < same->distance)
      *same = {character, collider, point, distance};
  }
  // Hits are sent once the buffer is no longer read: a receiver may query the world itself, or
  // have this weapon strike again, which starts its own list.
  const size_t count = struck.size();
  for (size_t i = 0; i < count && i < struck.size(); ++i) {
    const Struck s = struck[i];
    Hit hit;
    hit.Position = s.point;
    const Vec3 back = chest - s.point;
    hit.Normal = glm::length(back) > 0 ? glm::normalize(back) : -forward;
    hit.Damage = Damage;
    hit.Attacker = wielder.GetComponent<Actor>();
    hit.Target = &s.collider->object();
    hit.Type = HitTypeOf(Type);
    SendHit(hit);
  }
  return static_cast<int>(count);
}

void Melee::Describe(Reflect<Melee>& r) {
  r.about("A close-combat weapon: fists, blades, and the butt of a gun");
  r.field("Type", &Melee::Type, "the kind of blade or fist: what its blows count as");
  r.field("Damage", &Melee::Damage, "per blow");
  r.field("Rate", &Melee::Rate, "blows per second while the attack goes on");
  r.field("Reach", &Melee::Reach, "metres in front of the wielder");
  r.call("Swing", &Melee::Swing);
}

OUTBREAK_COMPONENT(Melee)

}  // namespace outbreak
