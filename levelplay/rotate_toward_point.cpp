/*
 * Turns its object part of the way toward Destination each frame and passes the distance to the
 * GameStateManager. PointArrow sets Destination on the arrow's own component, not through the
 * shared pointer.
 */
#include "levelplay/rotate_toward_point.h"

#include <algorithm>

#include "levelplay/game_state_manager.h"
#include "platform/engine/time.h"

namespace outbreak {

RotateTowardPoint* RotateTowardPoint::instence = nullptr;

void RotateTowardPoint::OnCreate() {
  if (!instence) instence = this;
}

void RotateTowardPoint::OnRemove() {
  if (instence == this) instence = nullptr;
}

void RotateTowardPoint::OnFrame() {
  if (!Destination) return;
  const Vec3 own = transform().position();
  const Vec3 offset = Destination->transform.position() - own;
  const float distance = glm::length(offset);
  // The cap keeps the cast within int range, and the fraction is cut off: 12.9 is sent as 12.
  // Sending before the return below lets the display reach 0.
  if (GameStateManager* gsm = GameStateManager::instance) gsm->Show(static_cast<int>(std::min(distance, 2.0e9f)));
  // Standing on the destination there is no way to face; the arrow keeps its last heading.
  if (distance < 1e-6f) return;
  direction_ = offset / distance;
  // Looking almost straight up or down, the usual up vector would be parallel to the direction and
  // give no sideways axis.
  const Vec3 up = std::abs(direction_.y) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  lookRotation_ = glm::quatLookAtLH(direction_, up);
  // A speed of 5 and a 0.02 s frame cover a tenth of the remaining turn; the clamp stops a long
  // frame from overshooting.
  const float step = std::clamp(Time::deltaTime() * RotationSpeed, 0.0f, 1.0f);
  transform().SetRotation(glm::slerp(transform().rotation(), lookRotation_, step));
}

void RotateTowardPoint::Describe(Reflect<RotateTowardPoint>& r) {
  r.about("The direction arrow over a character: turns smoothly toward its destination and "
          "reports the distance to the heads-up display");
  r.field("Destination", &RotateTowardPoint::Destination,
          "may be empty: the arrow then stays as it is");
  r.field("RotationSpeed", &RotateTowardPoint::RotationSpeed,
          "how quickly it turns towards the point");
}

OUTBREAK_COMPONENT(RotateTowardPoint)

}  // namespace outbreak
