#include "enemies/zombie_settings.h"

#include "platform/engine/random.h"

namespace outbreak {

namespace {
// "Random 50 to 100" has always drawn from 60: players know its zombies by that.
constexpr float kRandomFrom = 60;
constexpr float kRandomTo = 100;
constexpr float kHundred = 100;
// What every weapon but a fist deals under the settings that name a fist's damage.
constexpr float kNotAFist = 10;
}  // namespace

float DrawMaxHealth(EnemyHealthType type, HealthRange range) {
  if (type == EnemyHealthType::Random50to100) return Random::Range(kRandomFrom, kRandomTo);
  if (range == HealthRange::Hundred) return kHundred;
  // The ranges run in steps of ten from 10-20 to 90-100.
  const float from = 10.0f * static_cast<float>(static_cast<int>(range) + 1);
  return Random::Range(from, from + 10.0f);
}

bool AlsoSetsCurrentHealth(EnemyHealthType type, HealthRange range) {
  return type == EnemyHealthType::HealthRang && range == HealthRange::TenToTweenty;
}

std::optional<float> MeleeDamageFor(ZombieDamageToPlayer setting, WeaponType weapon) {
  const bool fist = weapon == WeaponType::Fist;
  switch (setting) {
    case ZombieDamageToPlayer::Ten:
      return 10.0f;
    case ZombieDamageToPlayer::FourtyFive:
      return std::nullopt;
    case ZombieDamageToPlayer::Five:
      return fist ? 5.0f : kNotAFist;
    case ZombieDamageToPlayer::Fifty:
      return fist ? 50.0f : kNotAFist;
    default:
      // Fifteen to Fourty: 15, 20, ... 40 for a fist.
      return fist ? 5.0f * static_cast<float>(static_cast<int>(setting) + 1) : kNotAFist;
  }
}

}  // namespace outbreak
