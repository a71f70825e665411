/*
 * Takes the key away when the player enters the trigger, then starts the door's opening animation
 * and disables its collider.
 */
#include "scripting/open_gate_button.h"

#include "platform/engine/collider.h"
#include "scripting/door_open.h"
#include "scripting/scene_beats.h"

namespace outbreak {

void OpenGateButton::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  SetActive(Key, false);
  if (!Door) return;
  // The animation and the collider are handled separately: a door without a DoorOpen or an
  // animator still stops barring the way.
  if (auto* opener = Door->GetComponent<DoorOpen>())
    if (opener->DoorAnim) opener->DoorAnim->SetTrigger("Opening");
  if (auto* collider = Door->GetComponent<Collider>()) collider->SetEnabled(false);
}

void OpenGateButton::Describe(Reflect<OpenGateButton>& r) {
  r.about("A key the player walks over: it is taken, and the door it belongs to opens and lets "
          "the player by");
  r.field("Key", &OpenGateButton::Key, "the key, taken away when the player opens the gate");
  r.field("Door", &OpenGateButton::Door, "carries a DoorOpen and the collider that bars the way");
}

OUTBREAK_COMPONENT(OpenGateButton)

}  // namespace outbreak
