/*
 * Lists the camera reference by name for reflection.
 */
#include "platform/kit/navigation_hud.h"

namespace outbreak {

void NavigationHUD::Describe(Reflect<NavigationHUD>& r) {
  r.field("Camera", &NavigationHUD::Camera);
}

OUTBREAK_COMPONENT(NavigationHUD)

}  // namespace outbreak
