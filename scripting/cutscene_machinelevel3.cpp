/*
 * Polls the number of live enemies to reveal a checkpoint, and on the player's entry runs a timed
 * scene. The entry hides the canvas and starts the machine, then two delayed calls open the gate
 * and finally restore the canvas and move the arrow on. A private flag keeps the scene to one run
 * per component.
 */
#include "scripting/cutscene_machinelevel3.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
// Both delays count from the player's entry, so the gate opens at 7 seconds and the machine stops
// at 10. The level slot that the gate switches on is therefore up for about three seconds.
constexpr float kGateSeconds = 7;
constexpr float kMachineSeconds = 10;
}  // namespace

void cutsceneMachinelevel3::OnFrame() {
  // The limit is inclusive: with four enemies left nothing happens, with three the checkpoint
  // comes on.
  if (LiveEnemies(engine()) <= kFewEnemies) SetActive(enable_CheckPoint, true);
}

void cutsceneMachinelevel3::OnTriggerEnter(Collider& other) {
  // The machine starts once: walking into it again would put the heads-up display and the
  // controls away for another ten seconds.
  if (!IsPlayer(other.object()) || started_) return;
  started_ = true;
  SetActive(enable_machine, true);
  SetActive(enable_CheckPoint, false);
  SetActive(canvas, false);
  CallLater("disableMachine", kMachineSeconds);
  CallLater("opengate", kGateSeconds);
}

void cutsceneMachinelevel3::opengate() {
  // A missing gate animator skips only the animation; the level slot still comes on.
  if (openGate) openGate->Play("opengate");
  LevelSlot(2, 3, true);
}

void cutsceneMachinelevel3::disableMachine() {
  SetActive(enable_machine, false);
  SetActive(canvas, true);
  LevelSlot(2, 3, false);
  AdvanceArrow();
}

void cutsceneMachinelevel3::Describe(Reflect<cutsceneMachinelevel3>& r) {
  r.about("Level 2's machine: once the area is nearly clear the player reaches it, the machine "
          "runs and the gate opens");
  r.field("enable_CheckPoint", &cutsceneMachinelevel3::enable_CheckPoint,
          "the checkpoint switched on after the cut-scene");
  r.field("enable_machine", &cutsceneMachinelevel3::enable_machine, "the machine switched on");
  r.field("canvas", &cutsceneMachinelevel3::canvas,
          "the level's controls, hidden during the cut-scene");
  r.field("openGate", &cutsceneMachinelevel3::openGate, "the gate that opens");
  r.call("opengate", &cutsceneMachinelevel3::opengate);
  r.call("disableMachine", &cutsceneMachinelevel3::disableMachine);
}

OUTBREAK_COMPONENT(cutsceneMachinelevel3)

}  // namespace outbreak
