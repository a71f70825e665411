#pragma once
// Guns are numbered 1..18 in six families of three tiers.

namespace outbreak {

struct GunNumber {
  int family;  // 1..6
  int tier;    // 0..2
};

inline bool IsGunIndex(int g) { return g >= 1 && g <= 18; }
inline GunNumber SplitGunIndex(int g) { return {(g - 1) / 3 + 1, (g - 1) % 3}; }
// The weapon slot that carries a gun family: 1 is melee, 2 the pistol.
inline int SlotOfFamily(int family) { return family + 2; }
// The gun model of a family among the inventory's GunToChange entries.
inline int ModelOfFamily(int family) { return 2 * (family - 1); }
// The inventory's WeaponsMeterial entry for a tier of a family.
inline int MaterialOf(GunNumber gun) {
  if (gun.tier == 0) return 12 + gun.family - 1;
  return 2 * (gun.family - 1) + (gun.tier - 1);
}

}  // namespace outbreak
