/*
 * Fills a bar while the player stands in the zone and, once it is full, hides the next waiting box
 * and marks it as carried. The static state links this to the other zones: pickyes blocks further
 * picking until it is set again, and i chooses the box.
 */
#include "scripting/pick_script.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

int pickScript::i = 0;
bool pickScript::pickyes = true;
bool pickScript::firstPick = false;

void pickScript::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other.object()) || !pickyes || !Fillimage) return;
  SetActive(image, true);
  // At 0.002 a step the 0.8 threshold takes about 400 physics steps.
  Fillimage->fillAmount += kFillPerStep;
  if (static_cast<double>(Fillimage->fillAmount) < kPicked) return;
  // Once every box has been delivered (a second play in the same launch) there is none to take.
  if (i >= 0) SetActive(PickBoxes, static_cast<size_t>(i), false);
  pickyes = false;
  SetActive(image, false);
  firstPick = true;
  Fillimage->fillAmount = 0;
  AdvanceArrow();
}

void pickScript::Describe(Reflect<pickScript>& r) {
  r.about("A pick-up zone of the box level: standing in it fills a bar until the next box is in "
          "hand");
  r.field("PickBoxes", &pickScript::PickBoxes, "the boxes waiting, by delivery count");
  r.field("Fillimage", &pickScript::Fillimage,
          "the fill that grows while the player stands at the pick-up");
  r.field("image", &pickScript::image, "the bar, shown while a box is being picked up");
}

OUTBREAK_COMPONENT(pickScript)

}  // namespace outbreak
