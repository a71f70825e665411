/*
 * Plays a timed chain from the moment the component starts, using level index 15. After 10 s the
 * door's animator is enabled and slot 2 of the level comes on; 3 s later, 13 s from start, the
 * slot goes off and the second checkpoint takes over.
 */
#include "scripting/level16cutscene.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr int kLevel = 15;
constexpr float kDoorSeconds = 10;
constexpr float kCameraSeconds = 3;
}  // namespace

void level16cutscene::OnStart() {
  CallLater("OpenDoor", kDoorSeconds);
}

void level16cutscene::OpenDoor() {
  if (Animator* animator = AnimatorOf(Door)) animator->SetEnabled(true);
  LevelSlot(kLevel, 2, true);
  // Queued by name, and Describe registers offCamera under the same name, so a rename has to
  // change both.
  CallLater("offCamera", kCameraSeconds);
}

void level16cutscene::offCamera() {
  LevelSlot(kLevel, 2, false);
  SetActive(OffCutScene, false);
  SetActive(SecndChecpoint, true);
}

void level16cutscene::Describe(Reflect<level16cutscene>& r) {
  r.about("Level 15's opening: the door opens in a cut-scene, then the second checkpoint shows");
  r.field("OffCutScene", &level16cutscene::OffCutScene,
          "the cut-scene objects switched off when it ends");
  r.field("Door", &level16cutscene::Door, "the door that opens");
  r.field("SecndChecpoint", &level16cutscene::SecndChecpoint,
          "the second checkpoint, switched on after the cut-scene");
  r.call("OpenDoor", &level16cutscene::OpenDoor);
  r.call("offCamera", &level16cutscene::offCamera);
}

OUTBREAK_COMPONENT(level16cutscene)

}  // namespace outbreak
