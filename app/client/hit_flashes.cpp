#include "app/client/hit_flashes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace outbreak {

namespace {
constexpr size_t kMostFlashes = 256;  // a crowd under fire stays a handful of instances
constexpr float kHitSize = 0.25f;
constexpr float kBlastSize = 4.0f;
}  // namespace

void HitFlashes::Add(const Hit& hit, double now) {
  if (flashes_.size() >= kMostFlashes) flashes_.erase(flashes_.begin());
  // A blast's own hit (no target, at its centre) is the big flash; what it strikes flashes small.
  flashes_.push_back({hit.Position, now, hit.Type == HitType::Explosion && !hit.Target});
}

void HitFlashes::Gather(double now, WorldList& out) {
  std::erase_if(flashes_, [now](const Flash& f) {
    return now - f.start > (f.blast ? kBlastSeconds : kHitSeconds) || now < f.start;
  });
  auto& balls = out.seeThrough[static_cast<size_t>(Primitive::Sphere)];
  for (const Flash& f : flashes_) {
    const float life = f.blast ? kBlastSeconds : kHitSeconds;
    const float age = static_cast<float>(now - f.start) / life;  // 0 .. 1
    const float size = (f.blast ? kBlastSize : kHitSize) * (0.6f + 0.4f * age);
    const Color color = f.blast ? Color{1, 0.55f, 0.1f, 0.8f * (1 - age)} : Color{1, 0.95f, 0.5f, 1 - age};
    balls.push_back({glm::scale(glm::translate(Mat4(1.0f), f.position), Vec3(size)), color});
  }
}

}  // namespace outbreak
