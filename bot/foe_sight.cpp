/*
 * Answers the bot's questions about the foes around the player: whom it can shoot, who is nearest,
 * where to back off and how many are close. The queries share one walk over the living actors,
 * which decides who counts as a foe, and they measure distance on the ground from the player's
 * feet. The search for a target goes further, testing the view and then casting shots from the
 * muzzle.
 */
#include "bot/foe_sight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/strike.h"
#include "platform/physics/physics.h"

namespace outbreak {

bool Within(const SceneObject* part, const SceneObject& whole) {
  // The object itself counts as within, and a null part gives false.
  for (const SceneObject* o = part; o; o = o->parent())
    if (o == &whole) return true;
  return false;
}

float GroundDistance(Vec3 a, Vec3 b) {
  return glm::length(Vec3(a.x - b.x, 0, a.z - b.z));
}

namespace {

constexpr float kChestHeight = 1.2f;

// Living foes of the player, in the order they came into play: the same order every run.
template <class Fn>
void ForEachFoe(const SceneObject& player, Fn&& fn) {
  const Actor* mine = player.GetComponent<Actor>();
  // A player without an Actor is taken to be on side 0, so actors of side 0 are then no foes.
  const int side = mine ? mine->Side : 0;
  for (Actor* actor : Actor::Living()) {
    SceneObject& foe = actor->object();
    if (&foe == &player || actor->Side == side || !foe.activeInHierarchy()) continue;
    // A foe without a motor is kept; with one, it must still be alive.
    if (const auto* motor = foe.GetComponent<CharacterMotor>(); motor && !motor->isAlive) continue;
    fn(foe);
  }
}

// What a shot from the player's gun would strike: the kit's own rule, which passes through the
// shooter and through colliders that take no hits.
bool ClearShot(const SceneObject& player, Vec3 muzzle, Vec3 point, float range,
               const SceneObject& foe) {
  const Vec3 line = point - muzzle;
  const float length = glm::length(line);
  // Also keeps the division below away from a zero length.
  if (length < 1e-3f || length > range) return false;
  RaycastHit hit;
  // The cast runs the full range, not just to the point, so what counts is that the first thing
  // struck belongs to the foe.
  if (!CastShot(player, muzzle, line / length, range, &hit)) return false;
  return Within(&hit.collider->object(), foe);
}

bool InView(const View& view, Vec3 feet, const SceneObject& foe, float distance) {
  if (view.halfAngle >= 180 || distance <= view.feelRadius || &foe == view.felt) return true;
  const Vec3 to = foe.transform.position() - feet;
  // Yaw 0 looks along +z and grows towards +x. The remainder takes the short way round: a bearing
  // of 170 against a yaw of -170 differs by 340, which becomes -20.
  const float off = std::remainder(glm::degrees(std::atan2(to.x, to.z)) - view.yaw, 360.0f);
  return std::abs(off) <= view.halfAngle;
}

}  // namespace

std::optional<FoeInSight> NearestFoeInSight(const SceneObject& player, Vec3 muzzle, float range,
                                            const View& view) {
  std::optional<FoeInSight> best;
  const Vec3 feet = player.transform.position();
  ForEachFoe(player, [&](SceneObject& foe) {
    const float distance = GroundDistance(feet, foe.transform.position());
    // Cheap tests come before the casts. A tie keeps the earlier foe, and a nearer one without a
    // clear shot leaves best unchanged.
    if (distance > range || (best && distance >= best->distance)) return;
    if (!InView(view, feet, foe, distance)) return;
    const Vec3 body = foe.transform.position() + Vec3(0, kChestHeight, 0);
    const SceneObject* head = foe.Find("Head");
    if (head && ClearShot(player, muzzle, head->transform.position(), range, foe))
      best = FoeInSight{&foe, head->transform.position(), distance};
    else if (ClearShot(player, muzzle, body, range, foe))
      best = FoeInSight{&foe, body, distance};
  });
  return best;
}

std::optional<FoeInSight> NearestFoe(const SceneObject& player, float radius) {
  std::optional<FoeInSight> best;
  const Vec3 feet = player.transform.position();
  ForEachFoe(player, [&](SceneObject& foe) {
    const float distance = GroundDistance(feet, foe.transform.position());
    if (distance <= radius && (!best || distance < best->distance))
      best = FoeInSight{&foe, foe.transform.position(), distance};
  });
  return best;
}

Vec3 AwayFromFoes(const SceneObject& player, float radius) {
  // Closer than this, a foe pushes no harder: it is in the hero's face either way.
  constexpr float kInTheFace = 0.5f;
  Vec3 away(0.0f);
  const Vec3 feet = player.transform.position();
  ForEachFoe(player, [&](SceneObject& foe) {
    Vec3 from = feet - foe.transform.position();
    from.y = 0;
    const float distance = glm::length(from);
    if (distance > radius || distance < 1e-3f) return;
    // A unit vector divided by the distance: a foe 2 m away pushes with 0.5, one at 0.25 m with 2,
    // the cap. Foes on opposite sides can cancel out, so the sum may be zero.
    away += from / (distance * std::max(distance, kInTheFace));
  });
  return away;
}

int FoesWithin(const SceneObject& player, float radius) {
  int count = 0;
  const Vec3 feet = player.transform.position();
  ForEachFoe(player, [&](SceneObject& foe) {
    if (GroundDistance(feet, foe.transform.position()) <= radius) ++count;
  });
  return count;
}

}  // namespace outbreak
