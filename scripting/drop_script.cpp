/*
 * Counts deliveries in a static counter shared with the pick-up code, shows the box that matches
 * the count and completes the level shortly after the last one needed.
 */
#include "scripting/drop_script.h"

#include <limits>
#include <string>

#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "scripting/pick_script.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kCompleteSeconds = 2;
}  // namespace

void DropScript::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object()) || !pickScript::firstPick) return;
  // A reference, so the increment below changes the shared counter itself.
  int& delivered = pickScript::i;
  // Past the last box (a second play in the same launch) there is nothing left to show.
  if (delivered >= 0) SetActive(DropBoxes, static_cast<size_t>(delivered), true);
  pickScript::pickyes = true;
  AdvanceArrow();
  // Stops at the largest int, since signed overflow is undefined.
  if (delivered < std::numeric_limits<int>::max()) delivered += 1;
  Log::Write(std::to_string(delivered));
  // Equality schedules the win once: the third delivery shows box 2 and raises the count to 3,
  // while a fourth makes it 4 and schedules nothing.
  if (delivered == kBoxes) CallLater("complete", kCompleteSeconds);
}

void DropScript::complete() {
  CompleteLevel();
}

void DropScript::Describe(Reflect<DropScript>& r) {
  r.about("The drop zone of the box level: each visit after a pick-up delivers one box; the third "
          "wins the level");
  r.field("DropBoxes", &DropScript::DropBoxes, "the delivered boxes, shown one per delivery");
  r.call("complete", &DropScript::complete);
}

OUTBREAK_COMPONENT(DropScript)

}  // namespace outbreak
