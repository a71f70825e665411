/*
 * Fires and reloads a gun for the character holding it. Operate is the frame step: it settles a
 * reload first, then takes shots from the cadence while trigger and magazine allow, and starts a
 * reload by itself once the magazine is empty. Shoot and AimsAtFoe cast the same ray, so the aim
 * test answers for the shot that would follow. Reload moves the bullets at once; the delay exists
 * only in Operate.
 */
#include "platform/kit/gun.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/health_component.h"
#include "platform/kit/strike.h"

namespace outbreak {

namespace {
std::function<void(Gun&)>& StartRule() {
  static std::function<void(Gun&)> rule;
  return rule;
}
}  // namespace

void Gun::SetStartRule(std::function<void(Gun&)> rule) {
  StartRule() = std::move(rule);
}

void Gun::OnStart() {
  if (auto& rule = StartRule()) rule(*this);
}

bool Gun::Reload() {
  // Scene data can hold negative counts; they must never turn into bullets.
  int room = std::max(0, MagazineSize - std::max(0, LoadedBullets));
  // With a magazine of 12, 5 loaded and 4 spare, there is room for 7 but only 4 move, leaving 9
  // loaded and none spare.
  int moved = std::min(room, std::max(0, BulletInventory));
  if (moved == 0) return false;
  LoadedBullets = std::max(0, LoadedBullets) + moved;
  BulletInventory -= moved;
  return true;
}

bool Gun::CanReload() const {
  return LoadedBullets < MagazineSize && BulletInventory > 0;
}

int Gun::Operate(float seconds, bool trigger, bool reload, Vec3 aim) {
  if (reloading_) {
    reloadLeft_ -= seconds;
    if (reloadLeft_ > 0) {
      cadence_.Advance(seconds, false);
      return 0;
    }
    // A finished reload falls through to the firing code, so a held trigger can fire in this same
    // frame.
    reloading_ = false;
    Reload();
  } else if (reload && CanReload()) {
    reloading_ = true;
    reloadLeft_ = ReloadTime;
    cadence_.Advance(seconds, false);
    return 0;
  }
  // An empty gun must not bank shots for when it is loaded again.
  const bool firing = trigger && LoadedBullets > 0;
  cadence_.Advance(seconds, firing);
  int shots = 0;
  // One long frame can yield several shots. The magazine is checked before Take, so no shot is
  // drawn from the cadence without a bullet for it.
  while (firing && LoadedBullets > 0 && cadence_.Take(Rate)) {
    Shoot(aim);
    ++shots;
  }
  // The reload time starts counting on the next call. Without spare bullets the gun just stays
  // empty.
  if (LoadedBullets <= 0 && CanReload()) {
    reloading_ = true;
    reloadLeft_ = ReloadTime;
  }
  return shots;
}

void Gun::Shoot(Vec3 aim) {
  // The bullet is spent even when the ray strikes nothing.
  --LoadedBullets;
  const SceneObject& shooter = HolderOf(*this);
  RaycastHit struck;
  if (!CastShot(shooter, transform().position(), aim, Range, &struck)) return;
  Hit hit;
  hit.Position = struck.point;
  hit.Normal = struck.normal;
  hit.Damage = Damage;
  hit.Attacker = shooter.GetComponent<Actor>();
  hit.Target = &struck.collider->object();
  hit.Type = HitTypeOf(Type);
  SendHit(hit);
}

bool Gun::AimsAtFoe(Vec3 aim) const {
  const SceneObject& shooter = HolderOf(*this);
  RaycastHit struck;
  if (!CastShot(shooter, transform().position(), aim, Range, &struck)) return false;
  const HealthComponent* character = CharacterOf(*struck.collider);
  if (!character) return false;
  const Actor* mine = shooter.GetComponent<Actor>();
  const Actor* theirs = character->object().GetComponent<Actor>();
  // Without an Actor on both characters there are no sides to compare, and the answer is no.
  return mine && theirs && mine->Side != theirs->Side;
}

void Gun::Describe(Reflect<Gun>& r) {
  r.about("A firearm carried as a weapon slot's item");
  r.field("Type", &Gun::Type, "the kind of gun: what its hits count as");
  r.field("Damage", &Gun::Damage, "per shot");
  r.field("Rate", &Gun::Rate, "shots per second: the higher, the faster it fires");
  r.field("BulletInventory", &Gun::BulletInventory, "spare bullets, outside the magazine");
  r.field("MagazineSize", &Gun::MagazineSize, "bullets a full magazine holds");
  r.field("LoadedBullets", &Gun::LoadedBullets, "bullets in the magazine");
  r.field("Range", &Gun::Range, "how far a shot reaches, in metres");
  r.field("ReloadTime", &Gun::ReloadTime, "seconds of game time a reload takes in the hands");
  r.call("Reload", &Gun::Reload);
}

OUTBREAK_COMPONENT(Gun)

}  // namespace outbreak
