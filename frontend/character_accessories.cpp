/*
 * Restores the saved look of a character when the component starts. Each list of models is paired
 * with one profile key, and the number stored there picks the object to show. The profile is only
 * read here, and only once, so a later change to it does not alter a model already dressed.
 */
#include "frontend/character_accessories.h"

#include "frontend/panel_helpers.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

void CharacterAccessories::OnStart() {
  // The stored number is a position in the list: 2 picks the third model.
  ShowOnly(Charcters, Prefs::GetInt(keys::CurrentSelectedPlayer));
  // The accessory lists are not split by character, so the same stored index applies whichever
  // character is chosen above.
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
  // Reordering any of these lists changes what an already saved index shows.
  r.field("Charcters", &CharacterAccessories::Charcters,
          "the character models, one per character; the chosen one shows");
  r.field("Cloths", &CharacterAccessories::Cloths,
          "the clothes, one object per item of the category");
  r.field("Glasses", &CharacterAccessories::Glasses,
          "the glasses, one object per item of the category");
  r.field("Hat", &CharacterAccessories::Hat, "the hats, one object per item of the category");
  r.field("Mask", &CharacterAccessories::Mask, "the masks, one object per item of the category");
  r.field("Pants", &CharacterAccessories::Pants,
          "the trousers, one object per item of the category");
  r.field("Shoes", &CharacterAccessories::Shoes, "the shoes, one object per item of the category");
}

OUTBREAK_COMPONENT(CharacterAccessories)

}  // namespace outbreak
