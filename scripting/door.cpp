/*
 * Enables the door's animator at start and switches the watching camera off after a fixed delay.
 */
#include "scripting/door.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kCameraSeconds = 5;
}  // namespace

void Door::OnStart() {
  if (Animator* animator = AnimatorOf(door)) animator->SetEnabled(true);
  // Scheduled even when the door has no animator, so the camera goes off in any case.
  CallLater("Offcam", kCameraSeconds);
}

void Door::Offcam() {
  SetActive(camera, false);
}

void Door::Describe(Reflect<Door>& r) {
  r.about("A door that swings open when its level starts, watched for a few seconds by a camera");
  r.field("door", &Door::door, "carries the animator that swings it");
  r.field("camera", &Door::camera, "the camera that watches it open");
  r.call("Offcam", &Door::Offcam);
}

OUTBREAK_COMPONENT(Door)

}  // namespace outbreak
