#pragma once
// How a character's body moves through the level: an upright capsule standing on its feet that
// walks over the floor, climbs steps and slides along scenery (strike.h says what that is) rather
// than passing into it, and round the other characters in its way (character_spacing.h). The
// navigation crowd keeps enemies apart, and out of the bodies of those who walk by themselves
// (NavMeshObstacle).
#include <optional>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/math.h"

namespace outbreak {

class BodiesAround;
class SceneObject;
class Transform;

struct BodyShape {
  float radius = 0.4f;
  float height = 1.8f;      // from the feet to the top of the head
  float stepHeight = 0.3f;  // kerbs and stairs up to this high are walked over
};

// The shape of a character: its capsule collider on its own object, measured from the object's
// origin at its feet, or the kit's default body.
BodyShape ShapeOf(const SceneObject& character);

// Where the feet end up when the body tries to move by `move` across the ground from `feet`,
// kept out of scenery and, when given, of the characters gathered in `others`. Scenery comes
// first: a step that only a push into a wall would keep out of a character is not taken.
// `buffer` is the caller's, to spare an allocation per move.
Vec3 SlideAcross(const BodyShape& shape, Vec3 feet, Vec3 move, std::vector<Collider*>& buffer,
                 const BodiesAround* others = nullptr);

// The height of walkable scenery under the feet, from `stepHeight` above them down to `reach`
// below; none when nothing is there.
std::optional<float> FloorUnder(Vec3 feet, float stepHeight, float reach);
// Whether scenery lies within `rise` over the top of the head.
bool CeilingOver(const BodyShape& shape, Vec3 feet, float rise);

// Facing about the up axis, in degrees: 0 faces +Z, 90 faces +X.
Quat YawRotation(float degrees);
float YawOf(Vec3 direction);
// The direction of a yaw and a pitch (degrees, positive up).
Vec3 DirectionOf(float yawDegrees, float pitchDegrees);
// Turns about the up axis toward a yaw by at most `maxDegrees`.
void TurnToward(Transform& transform, float yawDegrees, float maxDegrees);

}  // namespace outbreak
