#include "platform/kit/gun.h"

#include <algorithm>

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
  int moved = std::min(room, std::max(0, BulletInventory));
  if (moved == 0) return false;
  LoadedBullets = std::max(0, LoadedBullets) + moved;
  BulletInventory -= moved;
  return true;
}

void Gun::Describe(Reflect<Gun>& r) {
  r.field("Type", &Gun::Type);
  r.field("Damage", &Gun::Damage);
  r.field("Rate", &Gun::Rate);
  r.field("BulletInventory", &Gun::BulletInventory);
  r.field("MagazineSize", &Gun::MagazineSize);
  r.field("LoadedBullets", &Gun::LoadedBullets);
  r.call("Reload", &Gun::Reload);
}

OUTBREAK_COMPONENT(Gun)

}  // namespace outbreak
