// Gun power on the weapon screen: the stored powers a profile starts with, paying for an upgrade
// and applying it when the upgrade countdown ends.
#include "frontend/character_selection.h"
#include "frontend/gun_names.h"
#include "frontend/panel_helpers.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/daily_reward.h"

namespace outbreak {
namespace {

constexpr int kOwned = 3;
constexpr int kSeededGuns = 19;
constexpr int kUpgradePrice = 500;
constexpr int kPowerStep = 10;
constexpr int kDamageStep = 10;
constexpr int kRangeStep = 10;
constexpr int kMagSizeStep = 2;
constexpr int kFireRateStep = 2;

int StoredPower(int gun) {
  return Prefs::GetInt(keys::FamilyKey(keys::GunPower, gun));
}

void ShowValue(const Ref<Slider>& slider, const Ref<Text>& label, int value) {
  if (slider) slider->SetValue(static_cast<float>(value));
  SetText(label, std::to_string(value));
}

}  // namespace

// Once per profile: later changes to the table's starting powers never reach a seeded profile.
void CharacterSelection::SeedGunPowers() {
  if (Prefs::GetInt(keys::firstrun) != 0) return;
  for (int g = 0; g < kSeededGuns && IsGun(g); ++g)
    Prefs::SetInt(keys::FamilyKey(keys::GunPower, g), guns[g].Power);
  Prefs::SetInt(keys::firstrun, 1);
}

// Paid at once; the upgrade countdown applies it later. Short of cash nothing happens at all.
void CharacterSelection::updateGun() {
  // One payment, one upgrade: while a paid upgrade waits, its button takes no second payment.
  if (DailyReward::instance && DailyReward::instance->running()) return;
  if (Prefs::GetInt(keys::Cash) < kUpgradePrice) return;
  Prefs::AddInt(keys::Cash, -kUpgradePrice);
  Prefs::SetInt(keys::CurrentGunForUpdate, currentCharacterIndex);
  Prefs::SetInt(keys::IsUpdated, 1);
  // Only a payment starts the wait: a press the payment refused must not end in a free upgrade
  // of the last gun paid for.
  if (DailyReward::instance) DailyReward::instance->rewardClicked();
}

// The upgrade goes to the gun paid for, whichever gun is on screen when the wait ends; the
// pistol and a gun no longer owned get none.
void CharacterSelection::UpdateValueAfterUpdate() {
  const int paid = Prefs::GetInt(keys::CurrentGunForUpdate);
  if (IsGun(paid) && Prefs::GetInt(keys::FamilyKey(keys::UnlockGun, paid)) == kOwned &&
      IsFamilyGunName(guns[paid].Name)) {
    Guns& gun = guns[paid];
    gun.Damage = Prefs::Saturated(gun.Damage, kDamageStep);
    gun.Rang = Prefs::Saturated(gun.Rang, kRangeStep);
    gun.MagSize = Prefs::Saturated(gun.MagSize, kMagSizeStep);
    gun.FireRate = Prefs::Saturated(gun.FireRate, kFireRateStep);
    Prefs::AddInt(keys::FamilyKey(keys::GunPower, paid), kPowerStep);
    // The entry follows its stored power at once, as the next frame would have it.
    gun.Power = StoredPower(paid);
    // The sliders are the gun on screen's: they show the new values only when it is that gun.
    if (paid == currentCharacterIndex) {
      const DisplayGunsSpecification& view = displayGunsSpecification;
      ShowValue(view.Damage, DemageText, gun.Damage);
      ShowValue(view.range, RangeText, gun.Rang);
      ShowValue(view.MagSize, MegSizeText, gun.MagSize);
      ShowValue(view.FireRate, FireRate, gun.FireRate);
    }
  }
  Prefs::SetInt(keys::primaryGunPower, StoredPower(Prefs::GetInt(keys::optionalGunPrimary)));
  Prefs::SetInt(keys::SecondaryGunPower, StoredPower(Prefs::GetInt(keys::optionalGunSecondary)));
  if (IsGun(currentCharacterIndex))
    SetText(currentGunPower, std::to_string(StoredPower(currentCharacterIndex)));
}

}  // namespace outbreak
