/*
 * Keeps one program-wide list of enabled actors, which enabling adds to, disabling removes from
 * and Living filters by IsAlive.
 */
#include "platform/kit/actor.h"

#include <algorithm>

namespace outbreak {

namespace {
// Weak, so that an actor gone by any road can never be handed out.
std::vector<Ref<Actor>>& Registry() {
  static std::vector<Ref<Actor>> actors;
  return actors;
}
}  // namespace

void Actor::OnEnable() {
  Registry().emplace_back(this);
}

void Actor::OnDisable() {
  auto& actors = Registry();
  // The same pass sweeps out references whose actor is already gone.
  actors.erase(std::remove_if(actors.begin(), actors.end(),
                              [this](const Ref<Actor>& a) { return !a || a.get() == this; }),
               actors.end());
}

std::vector<Actor*> Actor::Living() {
  std::vector<Actor*> living;
  Living(living);
  return living;
}

// Clearing keeps the buffer's capacity, so reusing it spares allocations. A dead actor stays
// registered while enabled and shows up again if IsAlive turns true.
void Actor::Living(std::vector<Actor*>& out) {
  out.clear();
  for (const Ref<Actor>& ref : Registry())
    if (Actor* a = ref.get(); a && a->IsAlive) out.push_back(a);
}

void Actor::ResetClassState() {
  Registry().clear();
}

void Actor::Describe(Reflect<Actor>& r) {
  r.about("A character as the others see it: which side it fights on and whether it still counts");
  r.field("Side", &Actor::Side, "characters on the same side are friends");
  r.field("IsAlive", &Actor::IsAlive, "whether the character still counts among the living");
}

OUTBREAK_COMPONENT(Actor)

}  // namespace outbreak
