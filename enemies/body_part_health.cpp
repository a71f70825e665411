/*
 * Relays a hit on one zone to the health component it belongs to. OnHit resolves the target,
 * scales a copy of the hit, gives head-shot feedback and cash, and then sends the copy to the
 * target's object. The enable and disable callbacks keep the flag that Get tests, so a disabled
 * zone is not found.
 */
#include "enemies/body_part_health.h"

#include "enemies/character_health.h"
#include "enemies/level_difficulty.h"
#include "levelplay/game_state_manager.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr int kCashPerHit = 10;
}  // namespace

BodyPartHealth* BodyPartHealth::Get(const SceneObject* object) {
  if (!object) return nullptr;
  for (auto& c : object->components())
    if (auto* zone = dynamic_cast<BodyPartHealth*>(c.get()); zone && zone->registered_) return zone;
  return nullptr;
}

void BodyPartHealth::OnCreate() {
  // An override or a target that is already set wins over the search through the parents.
  if (!TargetOveride && !_target) _target = Ref<CharacterHealth>(FindTarget());
}

void BodyPartHealth::OnEnable() {
  registered_ = true;
}

void BodyPartHealth::OnDisable() {
  registered_ = false;
}

CharacterHealth* BodyPartHealth::FindTarget() const {
  return object().GetComponentInParent<CharacterHealth>();
}

CharacterHealth* BodyPartHealth::Target() {
  if (TargetOveride) return TargetOveride.get();
  // Searches again when OnCreate found nothing, so a zone attached to its character later still
  // works.
  if (!_target) _target = Ref<CharacterHealth>(FindTarget());
  return _target.get();
}

bool BodyPartHealth::IsHeadShot() const {
  if (!object().CompareTag("HeadShot")) return false;
  // The profile is read on each hit to a head zone, not cached, and the tag test above spares
  // other zones that read.
  const LevelDifficulty d = LevelDifficulty::FromProfile();
  return HeadShotsCount(d.level, d.upgraded);
}

void BodyPartHealth::OnHit(const Hit& hit) {
  if (relaying_) return;
  CharacterHealth* target = Target();
  if (!target) return;
  Hit scaled = hit;
  // With a DamageScale of 2, a hit of 30 arrives as 60, while the caller's hit keeps its 30.
  scaled.Damage *= DamageScale;
  if (IsHeadShot()) {
    if (GameStateManager* gsm = GameStateManager::instance) gsm->ShowHeadShot();
    if (headshot) headshot->Play();
  }
  Prefs::AddInt(keys::Cash, kCashPerHit);
  // Without this guard a character on the same object would make OnHit call itself without end,
  // scaling the damage and paying 10 each time.
  relaying_ = true;
  target->object().Send("OnHit", scaled);
  relaying_ = false;
}

void BodyPartHealth::Describe(Reflect<BodyPartHealth>& r) {
  r.about("A hit zone of a game character (head, torso, limbs): scales the damage of every hit on "
          "it, pays the player for each hit that reaches a character, recognises head-shots on "
          "the levels and upgrades where they count, and passes the hit on to the character");
  r.base<BodyPart>();
  r.field("TargetOveride", &BodyPartHealth::TargetOveride,
          "the character, when the scene data names it");
  r.field("headshot", &BodyPartHealth::headshot, "played on a head-shot");
  r.field("DamageScale", &BodyPartHealth::DamageScale,
          "factor applied to the damage of every hit on this zone");
  r.field("_target", &BodyPartHealth::_target, "the character found for this zone");
  r.call("OnHit", &BodyPartHealth::OnHit);
}

OUTBREAK_COMPONENT(BodyPartHealth)

}  // namespace outbreak
