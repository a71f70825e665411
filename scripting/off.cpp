/*
 * Schedules offfff by name 4.2 seconds after the start, and that call deactivates the camera
 * object.
 */
#include "scripting/off.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kCameraSeconds = 4.2f;
}  // namespace

void off::OnStart() {
  CallLater("offfff", kCameraSeconds);
}
void off::offfff() {
  SetActive(offcamer, false);
}

void off::Describe(Reflect<off>& r) {
  r.about("Switches a camera off a few seconds after its level starts");
  r.field("offcamer", &off::offcamer, "the camera it switches off");
  r.call("offfff", &off::offfff);
}

OUTBREAK_COMPONENT(off)

}  // namespace outbreak
