#pragma once
// Rows and view records of the weapon screen: one gun of the guns table, the panel that shows a
// gun's specifications, and the three tier tiles of a family.
#include <string>
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace outbreak {

struct Guns {
  Ref<SceneObject> m_Gun;  // the gun's model on the turntable
  std::string Name;
  int Price = 0;
  int Damage = 0;
  int Rang = 0;
  int Stability = 0;
  int MaxZoom = 0;
  int MagSize = 0;
  int FireRate = 0;
  int Reloading = 0;
  // The starting power; while the gun is viewed it holds the profile's stored power.
  int Power = 0;

  static void Describe(Reflect<Guns>& r);
};

struct DisplayGunsSpecification {
  Ref<Text> GunName;
  Ref<Slider> Damage;
  Ref<Slider> range;
  Ref<Slider> Stability;
  Ref<Slider> MaxZoom;
  Ref<Slider> MagSize;
  Ref<Slider> FireRate;
  Ref<Slider> Reloading;

  // The seven sliders take the gun's values; the name is the caller's to set.
  void ShowSliders(const Guns& gun) const;

  static void Describe(Reflect<DisplayGunsSpecification>& r);
};

struct GunsSelection {
  std::vector<Ref<SceneObject>> m_Gun1;  // the family's tier tiles, lowest tier first

  static void Describe(Reflect<GunsSelection>& r);
};

}  // namespace outbreak
