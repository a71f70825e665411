#pragma once
// What the bot sees of the fight: the nearest living foe it has a clear shot at, and where to
// aim at it.
#include <optional>

#include "platform/engine/math.h"

namespace outbreak {

class SceneObject;

struct FoeInSight {
  SceneObject* foe = nullptr;
  Vec3 aimPoint{0.0f};  // the head zone when it is in the clear, else the body
  float distance = 0;   // from the player's feet, on the ground
};

// The nearest living character of another side than `player`'s whose head or body a shot from
// `muzzle` would reach unblocked within `range`. Foes beyond `range` are not in sight.
std::optional<FoeInSight> NearestFoeInSight(const SceneObject& player, Vec3 muzzle, float range);

// The nearest living foe at all, seen or not, within `radius` of the player: the one to step
// away from.
std::optional<FoeInSight> NearestFoe(const SceneObject& player, float radius);

// How many living foes stand within `radius` of the player.
int FoesWithin(const SceneObject& player, float radius);


}  // namespace outbreak
