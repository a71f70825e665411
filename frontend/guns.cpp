/*
 * Describes the weapon screen's three records to Reflect and copies a gun's seven specification
 * values onto the sliders of the panel.
 */
#include "frontend/guns.h"

namespace outbreak {

void Guns::Describe(Reflect<Guns>& r) {
  r.field("m_Gun", &Guns::m_Gun, "the gun's model on the turntable");
  // UpdateValueAfterUpdate upgrades a gun only if this matches a name in gun_names.cpp exactly, so
  // renaming a gun here alone would end its upgrades.
  r.field("Name", &Guns::Name, "gun name; the names of the table below are relied on by code");
  r.field("Price", &Guns::Price, "price in cash");
  r.field("Damage", &Guns::Damage, "specification values, shown on seven sliders");
  r.field("Rang", &Guns::Rang, "specification values, shown on seven sliders");
  r.field("Stability", &Guns::Stability, "specification values, shown on seven sliders");
  r.field("MaxZoom", &Guns::MaxZoom, "specification values, shown on seven sliders");
  r.field("MagSize", &Guns::MagSize, "specification values, shown on seven sliders");
  r.field("FireRate", &Guns::FireRate, "specification values, shown on seven sliders");
  r.field("Reloading", &Guns::Reloading, "specification values, shown on seven sliders");
  // Not one of the seven slider values: SeedGunPowers copies it into the profile once, and after
  // that the stored number counts.
  r.field("Power", &Guns::Power,
          "The starting power; while the gun is viewed it holds the profile's stored power");
}

namespace {
// An unset slider is skipped, so a panel may leave some out. The cast to float is exact up to
// 16,777,216.
void SetValue(const Ref<Slider>& slider, int value) {
  if (slider) slider->SetValue(static_cast<float>(value));
}
}  // namespace

// Fields are paired by hand, since the spellings differ: Rang feeds range. A new specification
// needs a line here as well as in both records.
void DisplayGunsSpecification::ShowSliders(const Guns& gun) const {
  SetValue(Damage, gun.Damage);
  SetValue(range, gun.Rang);
  SetValue(Stability, gun.Stability);
  SetValue(MaxZoom, gun.MaxZoom);
  SetValue(MagSize, gun.MagSize);
  SetValue(FireRate, gun.FireRate);
  SetValue(Reloading, gun.Reloading);
}

void DisplayGunsSpecification::Describe(Reflect<DisplayGunsSpecification>& r) {
  r.field("GunName", &DisplayGunsSpecification::GunName, "the gun's name");
  r.field("Damage", &DisplayGunsSpecification::Damage, "the slider of the gun's damage");
  r.field("range", &DisplayGunsSpecification::range, "the slider of the gun's range");
  r.field("Stability", &DisplayGunsSpecification::Stability, "the slider of the gun's stability");
  r.field("MaxZoom", &DisplayGunsSpecification::MaxZoom, "the slider of the gun's zoom");
  r.field("MagSize", &DisplayGunsSpecification::MagSize, "the slider of the gun's magazine size");
  r.field("FireRate", &DisplayGunsSpecification::FireRate, "the slider of the gun's fire rate");
  r.field("Reloading", &DisplayGunsSpecification::Reloading, "the slider of the gun's reloading");
}

void GunsSelection::Describe(Reflect<GunsSelection>& r) {
  r.field("m_Gun1", &GunsSelection::m_Gun1, "the family's tier tiles, lowest tier first");
}

// These are plain structs without a Component base, hence the record macro where the screen
// classes use the component one.
OUTBREAK_RECORD(Guns)
OUTBREAK_RECORD(DisplayGunsSpecification)
OUTBREAK_RECORD(GunsSelection)

}  // namespace outbreak
