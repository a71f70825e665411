#pragma once
// What the bot sees of the fight: the nearest living foe it has a clear shot at, and where to
// aim at it.
#include <optional>

#include "platform/engine/math.h"

namespace outbreak {

class SceneObject;

// Whether `part` is `whole` or lies under it.
bool Within(const SceneObject* part, const SceneObject& whole);
// Distance on the ground, heights left out.
float GroundDistance(Vec3 a, Vec3 b);

struct FoeInSight {
  SceneObject* foe = nullptr;
  Vec3 aimPoint{0.0f};  // the head zone when it is in the clear, else the body
  float distance = 0;   // from the player's feet, on the ground
};

// What the player takes in: the camera's view, and what it notices without looking.
struct View {
  float yaw = 0;                      // degrees about the up axis, where the camera looks
  float halfAngle = 180;              // degrees either side of it; 180 sees all round
  float feelRadius = 0;               // a foe this near is noticed wherever it stands
  const SceneObject* felt = nullptr;  // one that has just struck the player, noticed too
};

// The nearest living character of another side than `player`'s, within the view, whose head or
// body a shot from `muzzle` would reach unblocked within `range`. Foes beyond `range` are not in
// sight.
std::optional<FoeInSight> NearestFoeInSight(const SceneObject& player, Vec3 muzzle, float range,
                                            const View& view = {});

// The nearest living foe at all, seen or not, within `radius` of the player: the one to step
// away from.
std::optional<FoeInSight> NearestFoe(const SceneObject& player, float radius);

// The way out of the living foes within `radius` of the player, across the ground: each pushes
// it away from where it stands, the nearer the harder. Zero with none, or with the player in the
// very middle of them.
Vec3 AwayFromFoes(const SceneObject& player, float radius);

// How many living foes stand within `radius` of the player.
int FoesWithin(const SceneObject& player, float radius);

}  // namespace outbreak
