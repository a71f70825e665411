/*
 * Moves the player between the four front-end panels. Each public handler only picks a panel, and
 * the private ShowOnly plays the click, hides the rest and shows the pick. The way to the weapon
 * screen has one more step, since that screen must know where its Back leads.
 */
#include "frontend/panel_switches.h"

#include "frontend/character_selection.h"
#include "frontend/front_end_ui.h"

namespace outbreak {

void PanelSwitches::ShowOnly(const Ref<SceneObject>& panel) {
  front_end::Click(buttonAudioSource);
  // The test compares the objects behind the references, so the chosen panel is never switched off
  // and on again when it is already showing.
  for (const Ref<SceneObject>* each : {&MainMenuPanal, &GunSelectionPanal, &InvetoryPanal, &ShopPanal})
    if (each->get() != panel.get()) SetActive(*each, false);
  SetActive(panel, true);
}

void PanelSwitches::OnMissionClick() { ShowOnly(MainMenuPanal); }
void PanelSwitches::OnInventoryClick() { ShowOnly(InvetoryPanal); }
// The weapon screen's Back comes back to the panel it was opened from.
void PanelSwitches::OnGunSelectionClick() {
  // Set before the switch, so the way back is in place by the time the weapon screen shows.
  if (CharacterSelection::instance) CharacterSelection::instance->TakeMyReference(&object());
  ShowOnly(GunSelectionPanal);
}
void PanelSwitches::OnShopClick() { ShowOnly(ShopPanal); }

// This class is not registered as a component: its constructor is protected, and a derived class
// takes these entries over through r.base.
void PanelSwitches::Describe(Reflect<PanelSwitches>& r) {
  r.about("The four panel switches the inventory and the shop share: back to the main menu, or "
          "over to the inventory, the weapon screen or the shop");
  r.field("buttonAudioSource", &PanelSwitches::buttonAudioSource, "the click sound");
  r.field("MainMenuPanal", &PanelSwitches::MainMenuPanal, "the main menu's own panel");
  r.field("GunSelectionPanal", &PanelSwitches::GunSelectionPanal, "the weapon screen");
  r.field("InvetoryPanal", &PanelSwitches::InvetoryPanal, "the inventory panel");
  r.field("ShopPanal", &PanelSwitches::ShopPanal, "the shop");
  r.call("OnMissionClick", &PanelSwitches::OnMissionClick);
  r.call("OnInventoryClick", &PanelSwitches::OnInventoryClick);
  r.call("OnGunSelectionClick", &PanelSwitches::OnGunSelectionClick);
  r.call("OnShopClick", &PanelSwitches::OnShopClick);
}

}  // namespace outbreak
