#include "platform/kit/character_body.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/kit/character_spacing.h"
#include "platform/kit/strike.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {

// A body moves at most half its radius between two looks at what it touches, so that nothing
// thinner than that is walked through; a frame asks for at most this many such steps.
constexpr int kMaxSteps = 64;
constexpr int kPushRounds = 3;  // a corner pushes from two walls at once
// Ground steeper than this (the cosine of about 60 degrees) is a wall, not a floor.
constexpr float kWalkableNormalY = 0.5f;
constexpr float kTouching = 1e-5f;

// The heights above the feet at which the body is tested against scenery: from just above a step
// to the top of the head.
int BodyHeights(const BodyShape& shape, float (&heights)[3]) {
  const float low = shape.stepHeight + shape.radius;
  const float high = std::max(low, shape.height - shape.radius);
  heights[0] = low;
  if (high - low < kTouching) return 1;
  heights[1] = (low + high) / 2;
  heights[2] = high;
  return 3;
}

// Pushes the body at `feet` out of the scenery it overlaps, across the ground only. False when a
// part of the body is so far into scenery that no way out can be told.
bool PushOut(const BodyShape& shape, Vec3& feet, std::vector<Collider*>& buffer) {
  float heights[3];
  const int count = BodyHeights(shape, heights);
  for (int round = 0; round < kPushRounds; ++round) {
    bool pushed = false;
    for (int i = 0; i < count; ++i) {
      Vec3 centre = feet + Vec3(0, heights[i], 0);
      Physics::OverlapSphere(centre, shape.radius, buffer);
      for (Collider* collider : buffer) {
        if (!IsScenery(*collider)) continue;
        const Vec3 away = centre - collider->ClosestPoint(centre);
        const float distance = glm::length(away);
        if (distance >= shape.radius) continue;
        if (distance < kTouching) return false;
        const Vec3 across(away.x, 0, away.z);
        const float acrossLength = glm::length(across);
        if (acrossLength < kTouching) continue;  // a ceiling or a floor: not ours to push from
        const Vec3 push = across * ((shape.radius - distance) / acrossLength);
        feet += push;
        centre += push;
        pushed = true;
      }
    }
    if (!pushed) break;
  }
  return true;
}

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

BodyShape ShapeOf(const SceneObject& character) {
  BodyShape shape;
  if (const auto* capsule = character.GetComponent<CapsuleCollider>()) {
    const float radius = std::abs(capsule->radius);
    const float top = capsule->center.y + std::abs(capsule->height) / 2;
    if (radius > 0 && top > radius && std::isfinite(radius) && std::isfinite(top)) {
      shape.radius = radius;
      shape.height = top;
    }
  }
  return shape;
}

Vec3 SlideAcross(const BodyShape& shape, Vec3 feet, Vec3 move, std::vector<Collider*>& buffer,
                 const BodiesAround* others) {
  move.y = 0;
  const float length = glm::length(move);
  if (!(length > 0) || !Finite(move)) return feet;
  const float longest = shape.radius / 2;
  const int steps = std::min(kMaxSteps, static_cast<int>(std::ceil(length / longest)));
  const Vec3 step =
      move * (std::min(length, longest * kMaxSteps) / length / static_cast<float>(steps));
  for (int i = 0; i < steps; ++i) {
    Vec3 next = feet + step;
    if (others) others->PushOut(feet, next);
    if (!PushOut(shape, next, buffer)) break;
    if (others && !others->Keeps(feet, next)) break;
    feet = next;
  }
  return feet;
}

std::optional<float> FloorUnder(Vec3 feet, float stepHeight, float reach) {
  const Vec3 from = feet + Vec3(0, stepHeight, 0);
  RaycastHit hit;
  if (!Physics::Raycast(
          from, Vec3(0, -1, 0), stepHeight + reach, &hit,
          [](const RaycastHit& h) {
            return IsScenery(*h.collider) && h.normal.y >= kWalkableNormalY;
          },
          RaySolids::WithoutBodies))
    return std::nullopt;
  return hit.point.y;
}

bool CeilingOver(const BodyShape& shape, Vec3 feet, float rise) {
  RaycastHit hit;
  return Physics::Raycast(
      feet + Vec3(0, shape.height, 0), Vec3(0, 1, 0), rise, &hit,
      [](const RaycastHit& h) { return IsScenery(*h.collider); }, RaySolids::WithoutBodies);
}

Quat YawRotation(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

float YawOf(Vec3 direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 DirectionOf(float yawDegrees, float pitchDegrees) {
  const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
  return Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
}

void TurnToward(Transform& transform, float yawDegrees, float maxDegrees) {
  if (!std::isfinite(yawDegrees) || !(maxDegrees > 0)) return;
  const Quat target = YawRotation(yawDegrees);
  const Quat now = transform.rotation();
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(now, target)));
  const float degrees = glm::degrees(2 * std::acos(cosHalf));
  transform.SetRotation(degrees <= maxDegrees ? target
                                              : glm::slerp(now, target, maxDegrees / degrees));
}

}  // namespace outbreak
