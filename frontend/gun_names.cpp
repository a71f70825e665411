/*
 * Translates a weapon screen gun, given by name or by index, into the family slot and gun number
 * the level uses. Both lookups share one table and return an empty optional for an unknown gun.
 */
#include "frontend/gun_names.h"

#include <array>

namespace outbreak {
namespace {

struct NamedGun {
  std::string_view name;
  CarriedGun carried;
};

// The starting pistol rides in the first family's slot as gun 1.
constexpr NamedGun kPistol{"Pistol", {1, 1}};

// Row order matters because CarriedGunAt indexes by gun - 1. The slot is (gun - 1) / 3 + 1 in
// whole numbers: gun 8, Famas1, sits at row 7 and gets slot 3.
constexpr std::array<NamedGun, 18> kFamilyGuns{{
    {"kriss_vactor0", {1, 1}},
    {"kriss_vactor1", {1, 2}},
    {"kriss_vactor2", {1, 3}},
    {"mp50", {2, 4}},
    {"mp51", {2, 5}},
    {"mp52", {2, 6}},
    {"Famas0", {3, 7}},
    {"Famas1", {3, 8}},
    {"Famas2", {3, 9}},
    {"m4a10", {4, 10}},
    {"m4a11", {4, 11}},
    {"m4a12", {4, 12}},
    {"ak470", {5, 13}},
    {"ak471", {5, 14}},
    {"ak472", {5, 15}},
    {"m2490", {6, 16}},
    {"m2491", {6, 17}},
    {"m2492", {6, 18}},
}};

}  // namespace

std::optional<CarriedGun> CarriedGunNamed(std::string_view name) {
  if (name == kPistol.name) return kPistol.carried;
  for (const NamedGun& gun : kFamilyGuns)
    if (gun.name == name) return gun.carried;
  return std::nullopt;
}

std::optional<CarriedGun> CarriedGunAt(int gun) {
  if (gun == 0) return kPistol.carried;
  // The range check precedes the cast to size_t, where a negative index would wrap to a huge one.
  if (gun < 1 || gun > static_cast<int>(kFamilyGuns.size())) return std::nullopt;
  return kFamilyGuns[static_cast<size_t>(gun - 1)].carried;
}

bool IsFamilyGunName(std::string_view name) {
  for (const NamedGun& gun : kFamilyGuns)
    if (gun.name == name) return true;
  return false;
}

}  // namespace outbreak
