#pragma once
// Which pairs of colliders Bullet looks at. A pair matters when at least one side moves (a dynamic
// or kinematic body, or a collider without a body that game code has moved) and one side is a
// trigger or a dynamic body. Statics never meet statics, so a checkpoint zone resting on the floor
// stays quiet, and kinematic solids pass through walls as a character kit expects.

namespace outbreak {

enum CollisionGroup : int {
  kStaticSolid = 1 << 0,
  kStaticTrigger = 1 << 1,
  kMovingSolid = 1 << 2,    // kinematic bodies and moved colliders without a body
  kMovingTrigger = 1 << 3,  // triggers that ride on a body or have been moved
  kDynamicSolid = 1 << 4,
};

inline constexpr int kTriggerGroups = kStaticTrigger | kMovingTrigger;

constexpr bool GroupsMeet(int a, int b) {
  const bool moves = ((a | b) & (kMovingSolid | kMovingTrigger | kDynamicSolid)) != 0;
  const bool reacts = ((a | b) & (kTriggerGroups | kDynamicSolid)) != 0;
  return moves && reacts;
}

constexpr int MaskOf(int group) {
  int mask = 0;
  for (int other = kStaticSolid; other <= kDynamicSolid; other <<= 1)
    if (GroupsMeet(group, other)) mask |= other;
  return mask;
}

}  // namespace outbreak
