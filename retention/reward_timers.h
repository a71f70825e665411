#pragma once
// The screens that cover the main menu (the weapon screen, customization, the shop, settings, a
// dialog) hide its countdown widgets every frame; those that are not the weapon screen hide the
// upgrade countdown's weapon-screen object too.
namespace outbreak {

// Timer_Off of both reward timers, each skipped when its scene has none.
void HideRewardTimers();
// HideRewardTimers, and weaponSelection_Objectsfalse of the upgrade countdown.
void HideRewardTimersAndUpgrade();

}  // namespace outbreak
