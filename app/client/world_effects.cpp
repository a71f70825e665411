/*
 * Turns hits and shots into short-lived flashes, particles and tracers and longer-lasting marks,
 * then into instances in the world's draw lists. Add keeps the end point of a bullet with a known
 * attacker pending; Fired joins it to a muzzle of the same shooter, so the hits must be added
 * first. Gather then moves, expires and draws what is held. It appends to lists that GatherWorld
 * clears, so it must run after that.
 */
#include "app/client/world_effects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/strike.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {
constexpr float kHitSize = 0.25f;
constexpr float kBlastSize = 4.0f;
constexpr float kMuzzleSeconds = 0.05f;
constexpr float kTracerSeconds = 0.06f;
constexpr float kGravity = 9.8f;
constexpr Color kBlood{0.55f, 0.03f, 0.03f, 1};
constexpr Color kBloodStain{0.3f, 0.02f, 0.02f, 1};
constexpr float kNearestParticle = 1.0f;  // metres from the eye: nearer would fill the view
constexpr Color kDust{0.62f, 0.6f, 0.55f, 0.8f};
constexpr Color kSpark{1, 0.85f, 0.35f, 1};

bool OnACharacter(const SceneObject* o) {
  for (; o; o = o->parent())
    if (o->GetComponent<CharacterMotor>()) return true;
  return false;
}

// The scenery under a point, within `reach` below it.
bool GroundUnder(Vec3 at, float reach, RaycastHit* ground) {
  // The ray starts 0.1 above the point, so that a point lying on the surface, or slightly under
  // it, still finds it.
  return Physics::Raycast(
      at + Vec3(0, 0.1f, 0), Vec3(0, -1, 0), reach, ground,
      [](const RaycastHit& hit) { return IsScenery(*hit.collider); }, RaySolids::WithoutBodies);
}

// A frame whose +Z runs along `direction`.
Mat4 Along(Vec3 from, Vec3 direction) {
  const Vec3 z = glm::normalize(direction);
  // A cross product with a nearly parallel helper shrinks towards zero, so a steep direction takes
  // X in place of Y. `direction` must not be zero, which both callers check.
  const Vec3 helper = std::abs(z.y) > 0.95f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  const Vec3 x = glm::normalize(glm::cross(helper, z)), y = glm::cross(z, x);
  Mat4 m(1.0f);
  m[0] = glm::vec4(x, 0);
  m[1] = glm::vec4(y, 0);
  m[2] = glm::vec4(z, 0);
  m[3] = glm::vec4(from, 1);
  return m;
}
}  // namespace

float WorldEffects::Random() {
  // Unsigned overflow wraps, which is well defined. The top 24 bits fit a float exactly, so the
  // result is at least 0 and stays below 1.
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void WorldEffects::Burst(Vec3 at, Vec3 normal, int count, Color color, float speed, float size,
                         float life, float gravity, double now, bool glows) {
  for (int i = 0; i < count; ++i) {
    if (particles_.size() >= kParticleBudget) particles_.erase(particles_.begin());
    const Vec3 spread(Random() * 2 - 1, Random() * 2 - 1, Random() * 2 - 1);
    // The push along the normal is 0.5 to 1.5 against at most 0.7 of scatter per axis, so the
    // spray leans off the surface. Normalizing keeps only the direction; the speed is then scaled
    // by 0.4 to 1.4.
    Vec3 v = normal * (0.5f + Random()) + spread * 0.7f;
    if (glm::length(v) > 0) v = glm::normalize(v);
    particles_.push_back({at, v * speed * (0.4f + Random()), color, size * (0.6f + 0.8f * Random()),
                          life * (0.6f + 0.8f * Random()), gravity, now, glows});
  }
}

void WorldEffects::Mark(Vec3 at, Vec3 normal, float size, Color color) {
  if (glm::length(normal) < 1e-4f) return;
  const Vec3 n = glm::normalize(normal);
  // A thin tile lying on the surface, a hair off it so it never flickers into it.
  const Mat4 model = glm::scale(Along(at + n * 0.006f, n), Vec3(size, size, 0.004f));
  // Once full, the vector is a ring with nextMark_ at the oldest entry: the 97th mark replaces
  // index 0 and the 98th index 1.
  if (marks_.size() < kMarkBudget) {
    marks_.push_back({model, color});
  } else {
    marks_[nextMark_] = {model, color};
    nextMark_ = (nextMark_ + 1) % kMarkBudget;
  }
}

const char* WorldEffects::SoundOf(const Hit& hit) {
  // Only the blast's own hit sounds; its targets return null, or one grenade would be heard again
  // for each of them.
  if (hit.Type == HitType::Explosion) return hit.Target ? nullptr : "GrenadeBlast";
  if (OnACharacter(hit.Target.get())) return hit.Target->CompareTag("HeadShot") ? "HeadHit" : "BodyHit";
  // Depends on the enum's order: values up to Sniper count as bullets, here and in Add.
  return hit.Type <= HitType::Sniper ? "BulletImpact" : "BluntImpact";
}

void WorldEffects::Add(const Hit& hit, double now) {
  if (flashes_.size() >= kFlashBudget) flashes_.erase(flashes_.begin());
  // A blast's own hit (no target, at its centre) is the big flash; what it strikes flashes small.
  const bool blast = hit.Type == HitType::Explosion && !hit.Target;
  flashes_.push_back({hit.Position, now, blast});
  const Vec3 normal = glm::length(hit.Normal) > 0 ? hit.Normal : Vec3(0, 1, 0);
  if (blast) {
    Burst(hit.Position, Vec3(0, 1, 0), 36, Color{0.2f, 0.18f, 0.15f, 1}, 9, 0.12f, 1.4f, kGravity, now);
    Burst(hit.Position, Vec3(0, 1, 0), 30, Color{1, 0.5f, 0.1f, 0.8f}, 5, 0.3f, 0.5f, -1, now, true);
    Burst(hit.Position, Vec3(0, 1, 0), 16, Color{0.35f, 0.33f, 0.32f, 0.6f}, 2, 0.6f, 1.6f, -0.8f, now);
    if (RaycastHit ground; GroundUnder(hit.Position, 3, &ground))
      Mark(ground.point, ground.normal, 2.4f, Color{0.08f, 0.07f, 0.06f, 1});
    return;
  }
  const SceneObject* target = hit.Target.get();
  if (hit.Type == HitType::Explosion) return;
  if (OnACharacter(target)) {
    Burst(hit.Position, normal, 10, kBlood, 3, 0.045f, 0.5f, kGravity, now);
    // Blood on the ground below, now and then.
    const Vec3 below(hit.Position.x + Random() - 0.5f, hit.Position.y, hit.Position.z + Random() - 0.5f);
    if (RaycastHit ground; Random() < 0.35f && GroundUnder(below, 3, &ground))
      Mark(ground.point, ground.normal, 0.3f + 0.4f * Random(), kBloodStain);
  } else {
    Burst(hit.Position, normal, 6, kDust, 2, 0.07f, 0.6f, 2, now);
    Burst(hit.Position, normal, 4, kSpark, 6, 0.03f, 0.15f, kGravity, now, true);
    if (hit.Type != HitType::Fist && hit.Type != HitType::Machete)
      Mark(hit.Position, normal, 0.07f, Color{0.06f, 0.06f, 0.06f, 1});
  }
  if (const Actor* attacker = hit.Attacker.get(); attacker && hit.Type <= HitType::Sniper)
    pending_.push_back({&attacker->object(), hit.Position});
}

void WorldEffects::Fired(const std::vector<WorldList::Muzzle>& muzzles, double now) {
  for (const WorldList::Muzzle& m : muzzles) {
    // Backdated by 0.07 s, so that the flash has 0.05 of its 0.12 s left and starts partly faded,
    // at age 0.58.
    flashes_.push_back({m.at, now - (kHitSeconds - kMuzzleSeconds), false});
    for (const Pending& p : pending_)
      if (p.shooter == m.shooter) tracers_.push_back({m.at, p.at, now});
  }
  // Hits with no matching muzzle are dropped too, so no stale end point meets a later shot.
  pending_.clear();
}

glm::vec4 WorldEffects::Light(double now) const {
  glm::vec4 best(0.0f);
  for (const Flash& f : flashes_) {
    // A blast 0.21 s old has life 0.525, age 0.4 and strength 1.8, still above the 0.6 of a fresh
    // hit. The strength travels in w, beside the position.
    const float life = f.blast ? kBlastSeconds * 1.5f : kHitSeconds;
    const float age = static_cast<float>(now - f.start) / life;
    if (age < 0 || age > 1) continue;
    const float strength = (f.blast ? 3.0f : 0.6f) * (1 - age);
    if (strength > best.w) best = glm::vec4(f.position, strength);
  }
  return best;
}

void WorldEffects::Gather(double now, Vec3 eye, WorldList& out) {
  // A stall does not fling the particles through walls in one step.
  const auto step = static_cast<float>(simulated_ < 0 ? 0 : std::clamp(now - simulated_, 0.0, 0.1));
  simulated_ = now;
  for (Particle& p : particles_) {
    p.velocity.y -= p.gravity * step;
    p.position += p.velocity * step;
    if (p.position.y < 0.02f && p.velocity.y < 0) {
      p.position.y = 0.02f;
      p.velocity *= 0.3f;
    }
  }
  // The test for a birth after `now` clears entries left over when the clock has gone back.
  // Erasing before drawing keeps the ages below within 0 to 1, so alpha does not turn negative.
  std::erase_if(particles_, [now](const Particle& p) { return now - p.born >= p.life || now < p.born; });
  std::erase_if(flashes_, [now](const Flash& f) {
    return now - f.start > (f.blast ? kBlastSeconds : kHitSeconds) || now < f.start;
  });
  std::erase_if(tracers_, [now](const Tracer& t) { return now - t.start > kTracerSeconds || now < t.start; });

  auto& balls = out.glowing[static_cast<size_t>(Primitive::Sphere)];
  for (const Flash& f : flashes_) {
    const float life = f.blast ? kBlastSeconds : kHitSeconds;
    const float age = static_cast<float>(now - f.start) / life;  // 0 .. 1
    const float size = (f.blast ? kBlastSize : kHitSize) * (0.6f + 0.4f * age);
    const Color color = f.blast ? Color{1, 0.45f, 0.08f, 0.7f * (1 - age)} : Color{1, 0.85f, 0.45f, 0.9f * (1 - age)};
    balls.push_back({glm::scale(glm::translate(Mat4(1.0f), f.position), Vec3(size)), color});
  }
  auto& bits = out.seeThrough[static_cast<size_t>(Primitive::Box)];
  auto& sparks = out.glowing[static_cast<size_t>(Primitive::Box)];
  for (const Particle& p : particles_) {
    if (glm::distance(p.position, eye) < kNearestParticle) continue;
    Color c = p.color;
    c.a *= 1 - static_cast<float>(now - p.born) / p.life;
    (p.glows ? sparks : bits).push_back({glm::scale(glm::translate(Mat4(1.0f), p.position), Vec3(p.size)), c});
  }
  for (const Tracer& t : tracers_) {
    const Vec3 d = t.to - t.from;
    const float length = glm::length(d);
    // Also keeps a zero direction away from Along, which could not normalize it.
    if (length < 0.05f) continue;
    const float fade = 1 - static_cast<float>(now - t.start) / kTracerSeconds;
    // The box is centred on its origin, so a 10 m tracer is moved 5 m along Z and stretched to 10
    // to span both ends.
    sparks.push_back({glm::scale(glm::translate(Along(t.from, d), Vec3(0, 0, length * 0.5f)),
                               Vec3(0.015f, 0.015f, length)),
                    Color{1, 0.9f, 0.55f, 0.8f * fade}});
  }
  auto& solid = out.solid[static_cast<size_t>(Primitive::Box)];
  // `struct` is needed because the member function Mark hides the type's name.
  for (const struct Mark& m : marks_) solid.push_back({m.model, m.color});
}

}  // namespace outbreak
