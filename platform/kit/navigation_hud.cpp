/*
 * Exposes a single camera reference to reflection; the component itself holds no drawing or
 * per-frame code.
 */
#include "platform/kit/navigation_hud.h"

namespace outbreak {

void NavigationHUD::Describe(Reflect<NavigationHUD>& r) {
  r.about("The radar and markers around a character, drawn as seen from one camera");
  r.field("Camera", &NavigationHUD::Camera, "the camera whose view the markers are placed in");
}

OUTBREAK_COMPONENT(NavigationHUD)

}  // namespace outbreak
