/*
 * Enables the door's animator at start and switches the watching camera off five seconds later.
 */
#include "scripting/door.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kCameraSeconds = 5;
}  // namespace

void Door::OnStart() {
  if (Animator* animator = AnimatorOf(door)) animator->SetEnabled(true);
  // The string is the name under which Describe registers Offcam.
  CallLater("Offcam", kCameraSeconds);
}

void Door::Offcam() {
  SetActive(camera, false);
}

void Door::Describe(Reflect<Door>& r) {
  r.field("door", &Door::door);
  r.field("camera", &Door::camera);
  r.call("Offcam", &Door::Offcam);
}

OUTBREAK_COMPONENT(Door)

}  // namespace outbreak
