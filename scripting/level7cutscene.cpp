/*
 * Shows a camera and its path for 8 s on request, then moves the arrow on. The static instance
 * makes it reachable without a scene reference.
 */
#include "scripting/level7cutscene.h"

#include "scripting/scene_beats.h"

namespace outbreak {

level7cutscene* level7cutscene::instance = nullptr;

void level7cutscene::OnRemove() {
  if (instance == this) instance = nullptr;
}

void level7cutscene::enableDisablecam() {
  StartSequence(CameraRun());
}

Sequence level7cutscene::CameraRun() {
  SetActive(camera, true);
  SetActive(path, true);
  co_await Wait(2);
  // Level7EndFunction shows its hint for 5 s, so it comes up 2 s into the run and is gone at 7 s,
  // a second before the camera goes.
  if (levelWiseText* texts = levelWiseText::instence) texts->Level7EndFunction();
  co_await Wait(6);
  SetActive(camera, false);
  SetActive(path, false);
  AdvanceArrow();
}

void level7cutscene::Describe(Reflect<level7cutscene>& r) {
  r.about("Level 6's cut-scene: when its checkpoint is reached a camera flies the path for a few "
          "seconds");
  r.field("camera", &level7cutscene::camera, "the cut-scene camera");
  r.field("path", &level7cutscene::path, "the path it flies along");
  r.call("enableDisablecam", &level7cutscene::enableDisablecam);
}

OUTBREAK_COMPONENT(level7cutscene)

}  // namespace outbreak
