#include "platform/kit/character_spacing.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"

namespace outbreak {

namespace {
// A step may end this much deeper than allowed: what a push round a body leaves in rounding.
constexpr float kGrace = 1e-3f;
constexpr float kCentred = 1e-5f;

Vec2 Across(Vec3 v) {
  return Vec2(v.x, v.z);
}
}  // namespace

BodiesAround::BodiesAround() {
  living_.reserve(kRoom);
  bodies_.reserve(kRoom);
}

void BodiesAround::Gather(const SceneObject& walker, const BodyShape& shape, Vec3 feet,
                          float reach) {
  bodies_.clear();
  Actor::Living(living_);
  for (const Actor* actor : living_) {
    const SceneObject& other = actor->object();
    if (&other == &walker) continue;
    const BodyShape body = ShapeOf(other);
    const Vec3 at = other.transform.position();
    // One standing on a floor above the walker's head, or below its feet, is not in the way.
    if (at.y >= feet.y + shape.height || at.y + body.height <= feet.y) continue;
    const float apart = shape.radius + body.radius;
    if (glm::distance(Across(at), Across(feet)) >= apart + reach) continue;
    bodies_.push_back({Across(at), apart});
  }
  const Vec2 here = Across(feet);
  std::sort(bodies_.begin(), bodies_.end(), [&](const Body& a, const Body& b) {
    return std::tuple(glm::distance(a.middle, here), a.middle.x, a.middle.y) <
           std::tuple(glm::distance(b.middle, here), b.middle.x, b.middle.y);
  });
}

float BodiesAround::Allowed(const Body& body, Vec3 from) {
  return std::min(body.apart, glm::distance(Across(from), body.middle));
}

void BodiesAround::PushOut(Vec3 from, Vec3& next) const {
  for (const Body& body : bodies_) {
    const float allowed = Allowed(body, from);
    const Vec2 away = Across(next) - body.middle;
    const float distance = glm::length(away);
    if (distance >= allowed) continue;
    // Right on its middle there is no side to slide to: the step goes no farther in.
    if (distance < kCentred) {
      next = from;
      return;
    }
    const Vec2 out = body.middle + away * (allowed / distance);
    next.x = out.x;
    next.z = out.y;
  }
}

bool BodiesAround::Keeps(Vec3 from, Vec3 next) const {
  return std::all_of(bodies_.begin(), bodies_.end(), [&](const Body& body) {
    return glm::distance(Across(next), body.middle) >= Allowed(body, from) - kGrace;
  });
}

}  // namespace outbreak
