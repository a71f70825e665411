#include "frontend/character_accessories.h"

#include "frontend/panel_helpers.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

void CharacterAccessories::OnStart() {
  ShowOnly(Charcters, Prefs::GetInt(keys::CurrentSelectedPlayer));
  ShowOnly(Cloths, Prefs::GetInt(keys::CurrentCloths));
  ShowOnly(Glasses, Prefs::GetInt(keys::CurrentGlasses));
  ShowOnly(Hat, Prefs::GetInt(keys::CurrentHat));
  ShowOnly(Mask, Prefs::GetInt(keys::CurrentMask));
  ShowOnly(Pants, Prefs::GetInt(keys::CurrentPants));
  ShowOnly(Shoes, Prefs::GetInt(keys::CurrentShoes));
}

void CharacterAccessories::Describe(Reflect<CharacterAccessories>& r) {
  r.about("Dresses a character model shown outside the customization screen (the player in a "
          "level): the chosen character and the equipped accessory of each category are shown, "
          "everything else hidden");
  r.field("Charcters", &CharacterAccessories::Charcters);
  r.field("Cloths", &CharacterAccessories::Cloths);
  r.field("Glasses", &CharacterAccessories::Glasses);
  r.field("Hat", &CharacterAccessories::Hat);
  r.field("Mask", &CharacterAccessories::Mask);
  r.field("Pants", &CharacterAccessories::Pants);
  r.field("Shoes", &CharacterAccessories::Shoes);
}

OUTBREAK_COMPONENT(CharacterAccessories)

}  // namespace outbreak
