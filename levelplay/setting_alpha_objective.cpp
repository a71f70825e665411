/*
 * Writes the stored colour over the image's own on each enable. Nothing runs per frame, so a later
 * change of `c` shows at the next enable.
 */
#include "levelplay/setting_alpha_objective.h"

namespace outbreak {

void SettingAlphaObjective::OnEnable() {
  if (img) img->color = c;
}

void SettingAlphaObjective::Describe(Reflect<SettingAlphaObjective>& r) {
  r.about("Gives an image its colour (and so its transparency) whenever it comes on");
  r.field("img", &SettingAlphaObjective::img, "the image it fades");
  r.field("c", &SettingAlphaObjective::c, "the colour it fades");
}

OUTBREAK_COMPONENT(SettingAlphaObjective)

}  // namespace outbreak
