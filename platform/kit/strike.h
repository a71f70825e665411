#pragma once
// Where shots and blows land.
//
// A character is an object carrying a HealthComponent, with everything below it. A character
// that has hit zones (BodyPart colliders below it) is struck only through them: its own collider
// is for moving and for blasts. Shots and blows pass through the attacker itself, its friends
// (actors on its side), characters that register no hits, and characters with no health left,
// whose bodies would otherwise soak up the shots meant for those behind them.
#include <cstddef>
#include <functional>

#include "platform/engine/collider.h"
#include "platform/kit/hit.h"
#include "platform/physics/physics.h"

namespace outbreak {

class Component;
class HealthComponent;
class SceneObject;

// The character holding a weapon (the object of the CharacterMotor above it), or the top of the
// weapon's tree when no one does.
const SceneObject& HolderOf(const Component& weapon);

// The character a collider belongs to; nullptr for scenery and props.
HealthComponent* CharacterOf(const Collider& collider);

// True when a shot or blow of `attacker` (the attacking character's object) lands on this
// collider of `character`.
bool Strikes(const Collider& collider, const HealthComponent& character,
             const SceneObject& attacker);

// Two characters on the same side.
bool AreFriends(const SceneObject& a, const SceneObject& b);

// Solid scenery: walls, floors and props with no body of their own and no part of a character.
// It stops characters and blocks their sight.
bool IsScenery(const Collider& collider);

// The first collider a shot of `attacker` along the ray lands on: a character it strikes, or
// whatever else stops it. False when the shot flies free. A foe pressed against the gun, the
// muzzle inside it, is struck too, and a gun poked through a wall shoots the wall.
bool CastShot(const SceneObject& attacker, Vec3 origin, Vec3 direction, float range,
              RaycastHit* hit);

// Delivers a hit to its target as the message "OnHit"; nothing for an empty target. A blast
// itself is an Explosion hit with no target at its centre: only the watcher hears it.
void SendHit(const Hit& hit);

// Hears every hit SendHit is given, before its target does: how the window shows where shots
// and blasts land and how the bot counts its shots. Any number watch at once, in the order they
// came; the number returned takes a watcher off again (UnwatchHits), which is also safe from
// inside a watcher.
size_t WatchHits(std::function<void(const Hit&)> watcher);
void UnwatchHits(size_t id);

}  // namespace outbreak
