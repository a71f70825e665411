/*
 * Turns the contacts reported during a physics step into enter, stay, exit and collision events. A
 * step runs BeginStep, then Overlap and Touch for what meets, then EndStep, which finds parted
 * pairs by their old step number. All of them, and Forget, only queue events; Deliver then calls
 * the hooks on both sides.
 */
#include "platform/physics/contact_events.h"

#include <utility>

namespace outbreak {

ContactEvents::Party ContactEvents::PartyOf(const ContactSide& side) {
  return {Ref<Collider>(side.collider), Ref<SceneObject>(side.body)};
}

// The new number makes every stored pair count as unseen until Overlap or Touch stamps it again.
void ContactEvents::BeginStep() {
  ++step_;
}

// The lower id always goes first, so ids 7 and 3 find the same entry in whichever order they are
// reported.
void ContactEvents::Overlap(const ContactSide& a, const ContactSide& b) {
  const bool ordered = a.id < b.id;
  const ContactSide& low = ordered ? a : b;
  const ContactSide& high = ordered ? b : a;
  auto [it, fresh] = overlaps_.try_emplace(Key(low.id, high.id));
  Overlapping& pair = it->second;
  if (!fresh && pair.step == step_) return;  // another contact point of the same pair
  // The parties are kept in the entry because EndStep and Forget have no ContactSide to build an
  // exit from.
  if (fresh) pair.a = PartyOf(low), pair.b = PartyOf(high);
  pair.step = step_;
  pending_.push_back({fresh ? Kind::Enter : Kind::Stay, pair.a, pair.b});
}

// Only the key is ordered by id. The event keeps a and b as given, since the normal and the
// relative velocity depend on which is which.
void ContactEvents::Touch(const ContactSide& a, const ContactSide& b, Vec3 point, Vec3 normal) {
  const uint64_t key = a.id < b.id ? Key(a.id, b.id) : Key(b.id, a.id);
  auto [it, fresh] = touches_.try_emplace(key, step_);
  // A lasting touch must be stamped each step, or EndStep would drop it and the next contact would
  // count as a new collision.
  it->second = step_;
  if (!fresh) return;
  pending_.push_back(
      {Kind::Collision, PartyOf(a), PartyOf(b), point, normal, b.velocity - a.velocity});
}

void ContactEvents::EndStep() {
  for (auto it = overlaps_.begin(); it != overlaps_.end();) {
    if (it->second.step == step_) {
      ++it;
      continue;
    }
    pending_.push_back({Kind::Exit, it->second.a, it->second.b});
    it = overlaps_.erase(it);
  }
  // Solid pairs part silently, as there is no exit event for them.
  std::erase_if(touches_, [&](const auto& touch) { return touch.second != step_; });
}

void ContactEvents::Forget(uint32_t id) {
  // The id may sit in either half of the key, so both are compared.
  auto involves = [id](uint64_t key) {
    return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
  };
  for (auto it = overlaps_.begin(); it != overlaps_.end();) {
    if (!involves(it->first)) {
      ++it;
      continue;
    }
    pending_.push_back({Kind::Exit, it->second.a, it->second.b});
    it = overlaps_.erase(it);
  }
  std::erase_if(touches_, [&](const auto& touch) { return involves(touch.first); });
}

void ContactEvents::Deliver() {
  // Hooks may add, remove or switch colliders; what they cause is gathered for the next delivery.
  // The two lists trade places and keep their room, so that delivering allocates nothing.
  std::vector<Event> events;
  // This takes the spare, empty list, and the next swap trades it for the gathered events. Hooks
  // that lead to new events then append to pending_ without disturbing the loop.
  events.swap(delivering_);
  events.swap(pending_);
  for (const Event& event : events) {
    Tell(event, event.a, event.b, 1.0f);
    Tell(event, event.b, event.a, -1.0f);
  }
  // Emptied before it is handed back, because the next delivery passes this list to pending_ as
  // its fresh one.
  events.clear();
  if (delivering_.capacity() < events.capacity()) delivering_.swap(events);
}

namespace {

// Every enabled component of an active object, tolerating components added meanwhile.
template <class Fn>
void EachLiveComponent(SceneObject& object, Fn&& fn) {
  const auto& components = object.components();
  // The count is fixed before the first hook, so components added by hooks wait, and the second
  // test in the loop stops early if the list shrinks.
  const size_t n = components.size();
  for (size_t i = 0; i < n && i < components.size(); ++i)
    if (components[i]->isActiveAndEnabled()) fn(*components[i]);
}

}  // namespace

void ContactEvents::Tell(const Event& event, const Party& self, const Party& other, float sign) {
  // The references are resolved anew for each side, so a collider that the first side's hooks
  // destroyed silences the second call.
  Collider* me = self.collider.get();
  Collider* them = other.collider.get();
  if (!me || !them) return;
  // The event holds its vectors as a sees them; for b the sign is -1, so a normal of (0, 1, 0)
  // arrives as (0, -1, 0).
  const Collision collision{them, &them->object(), event.point, event.normal * sign,
                            event.relativeVelocity * sign};
  auto hook = [&](Component& c) {
    switch (event.kind) {
      case Kind::Enter:
        c.OnTriggerEnter(*them);
        break;
      case Kind::Stay:
        c.OnTriggerStay(*them);
        break;
      case Kind::Exit:
        c.OnTriggerExit(*them);
        break;
      case Kind::Collision: {
        Collision copy = collision;  // each receiver may keep or change its own
        c.OnCollisionEnter(copy);
        break;
      }
    }
  };
  EachLiveComponent(me->object(), hook);
  if (SceneObject* body = self.body.get()) EachLiveComponent(*body, hook);
}

}  // namespace outbreak
