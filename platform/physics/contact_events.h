#pragma once
// Pairs of colliders in touch from one physics step to the next, and the hooks they raise on the
// components of both objects. Events are gathered while the world steps and delivered after it;
// an event whose collider is gone by then is dropped.
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

// One collider of a pair, as the step saw it.
struct ContactSide {
  uint32_t id;  // the collider's stay in the world; a collider that rejoins is a new one
  Collider* collider;
  SceneObject* body;    // its Rigidbody's object when that is not the collider's own, else nullptr
  Vec3 velocity{0.0f};  // of its body as the step began
};

class ContactEvents {
 public:
  void BeginStep();
  // A trigger and another collider overlap: enter on the first step, stay on every later one.
  void Overlap(const ContactSide& a, const ContactSide& b);
  // Two solids touch; `normal` points from b towards a. Only a new pair raises OnCollisionEnter.
  void Touch(const ContactSide& a, const ContactSide& b, Vec3 point, Vec3 normal);
  // Pairs not seen this step have parted: triggers exit.
  void EndStep();
  // The collider left the world (disabled, deactivated, removed): its trigger pairs exit, told
  // at the next delivery to whichever side still exists.
  void Forget(uint32_t id);
  void Deliver();

 private:
  enum class Kind { Enter, Stay, Exit, Collision };
  struct Party {
    Ref<Collider> collider;
    Ref<SceneObject> body;
  };
  struct Overlapping {
    Party a, b;
    uint64_t step;
  };
  struct Event {
    Kind kind;
    Party a, b;
    Vec3 point{0.0f}, normal{0.0f}, relativeVelocity{0.0f};  // as a sees them
  };
  static uint64_t Key(uint32_t a, uint32_t b) { return uint64_t{a} << 32 | b; }
  static Party PartyOf(const ContactSide& side);
  static void Tell(const Event& event, const Party& self, const Party& other, float sign);

  uint64_t step_ = 0;
  // Pairs come and go every step in a crowd: their entries come from a pool that keeps what
  // parted pairs gave back, so that a steady fight allocates nothing.
  std::pmr::unsynchronized_pool_resource pairPool_;
  std::pmr::unordered_map<uint64_t, Overlapping> overlaps_{&pairPool_};
  // solid pairs -> the step they were last seen
  std::pmr::unordered_map<uint64_t, uint64_t> touches_{&pairPool_};
  std::vector<Event> pending_;
  std::vector<Event> delivering_;  // the room of the list last delivered, for the next one
};

}  // namespace outbreak
