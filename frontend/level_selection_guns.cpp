/*
 * Keeps the level list's gun summary in step with the profile. The icons and figures are read
 * afresh from Prefs on each frame, so no other screen has to notify this one when a gun or its
 * power changes. The threshold it reads is the one LevelSelect::OnStart writes for its gate.
 */
#include "frontend/level_selection_guns.h"

#include "frontend/character_selection.h"
#include "frontend/panel_helpers.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

void levelSelectionGuns::ShowEquippedIcons() {
  ShowOnly(optionalGunsPrimary, Prefs::GetInt(keys::optionalGunPrimary));
  ShowOnly(optionalGunsSecondary, Prefs::GetInt(keys::optionalGunSecondary));
}

void levelSelectionGuns::OnStart() {
  ShowEquippedIcons();
}

void levelSelectionGuns::OnFrame() {
  ShowEquippedIcons();
  const int primary = Prefs::GetInt(keys::primaryGunPower);
  const int threshold = Prefs::GetInt(keys::CurrntPowerofGun);
  SetText(PowerText1, std::to_string(Prefs::GetInt(keys::SecondaryGunPower)));
  SetText(PowerText2, std::to_string(primary));
  // Shows the larger of the two: power 20 against threshold 25 gives 25, power 30 gives 30, so the
  // figure never falls below the gun's present power.
  SetText(Recommended, std::to_string(primary < threshold ? threshold : primary));
  SetText(Current_Power, std::to_string(primary));
}

void levelSelectionGuns::openweapon() {
  // With no weapon screen instance the press does nothing.
  CharacterSelection* screen = CharacterSelection::instance;
  if (!screen) return;
  screen->ViewGun(1);
}

void levelSelectionGuns::Describe(Reflect<levelSelectionGuns>& r) {
  r.about("The level list's summary of the equipped guns: their icons, their power, and the power "
          "the next gated level asks for");
  r.field("optionalGunsPrimary", &levelSelectionGuns::optionalGunsPrimary, "icons by gun");
  r.field("optionalGunsSecondary", &levelSelectionGuns::optionalGunsSecondary, "icons by gun");
  r.field("PowerText1", &levelSelectionGuns::PowerText1, "the equipped gun's power");
  r.field("PowerText2", &levelSelectionGuns::PowerText2, "the power the level asks for");
  r.field("Recommended", &levelSelectionGuns::Recommended, "the gun recommended for the level");
  r.field("Current_Power", &levelSelectionGuns::Current_Power, "the power of the equipped gun");
  r.call("openweapon", &levelSelectionGuns::openweapon);
}

OUTBREAK_COMPONENT(levelSelectionGuns)

}  // namespace outbreak
