/*
 * Turns a portrait press into a switch of character, then runs the derived portrait's own action,
 * which happens even with no switcher set.
 */
#include "platform/kit/character_selector_base.h"

#include "platform/kit/character_switcher.h"

namespace outbreak {

void CharacterSelectorBase::Press() {
  if (CharacterSwitcher* switcher = Switcher.get()) {
    // Tested before SwitchTo, which may change Active: afterwards a first press could pass for a
    // second one and open the dialog.
    if (switcher->Active == Index && switcher->Controlled() && Dialog) Dialog->SetActive(true);
    switcher->SwitchTo(Index);
  }
  OnSelected();
}

void CharacterSelectorBase::Describe(Reflect<CharacterSelectorBase>& r) {
  r.about("A portrait button: a press hands control to the portrait's character");
  r.field("Index", &CharacterSelectorBase::Index, "the character's index in the switcher");
  r.field("Switcher", &CharacterSelectorBase::Switcher, "the switcher whose characters it selects");
  r.field("Dialog", &CharacterSelectorBase::Dialog, "the portrait buttons' panel");
  r.call("Press", &CharacterSelectorBase::Press);
}

OUTBREAK_COMPONENT(CharacterSelectorBase)

}  // namespace outbreak
