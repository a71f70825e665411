/*
 * Hides the grenade tutorial and records in the preferences that it is done, when bombtutorial2 is
 * called through the shared instance or by its registered name.
 */
#include "scripting/off_gernade_tutorial.h"

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "scripting/scene_beats.h"

namespace outbreak {

offGernadetutorial* offGernadetutorial::instance = nullptr;

void offGernadetutorial::OnRemove() {
  // Clears the pointer just when it is still this object, so a newer instance stays published.
  if (instance == this) instance = nullptr;
}

void offGernadetutorial::bombtutorial2() {
  SetActive(tutorial, false);
  Prefs::SetInt(keys::gernadeTutorial, 1);
}

void offGernadetutorial::Describe(Reflect<offGernadetutorial>& r) {
  r.about("Puts the grenade lesson away once the player has thrown one");
  r.field("tutorial", &offGernadetutorial::tutorial, "the grenade tutorial it switches off");
  r.call("bombtutorial2", &offGernadetutorial::bombtutorial2);
}

OUTBREAK_COMPONENT(offGernadetutorial)

}  // namespace outbreak
