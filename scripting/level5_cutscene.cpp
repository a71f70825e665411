/*
 * Runs the opening of level index 4 as one coroutine that sleeps between steps, so the order and
 * the waits in Opening are the whole timetable.
 */
#include "scripting/level5_cutscene.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr int kLevel = 4;
}  // namespace

void level5Cutscene::OnStart() {
  LevelSlot(kLevel, 2, true);
  StartSequence(Opening());
}

// Counted from start, slot 2 shows for 0-2 s, slot 1 for 6-9 s, slot 3 for 9-11 s and slot 4 for
// 11-16 s. EnableObjects is off from 2 s and returns at 17 s.
Sequence level5Cutscene::Opening() {
  co_await Wait(2);
  LevelSlot(kLevel, 2, false);
  SetActive(DisEnableObjects, true);
  SetActive(EnableObjects, false);
  co_await Wait(4);
  LevelSlot(kLevel, 1, true);
  co_await Wait(3);
  LevelSlot(kLevel, 1, false);
  LevelSlot(kLevel, 3, true);
  co_await Wait(2);
  LevelSlot(kLevel, 3, false);
  LevelSlot(kLevel, 4, true);
  co_await Wait(5);
  LevelSlot(kLevel, 4, false);
  SetActive(DisEnableObjects, false);
  co_await Wait(1);
  SetActive(EnableObjects, true);
}

void level5Cutscene::Describe(Reflect<level5Cutscene>& r) {
  r.about("Level 4's opening: a cut-scene with a run of hints, after which the level's objects "
          "come on");
  r.field("EnableObjects", &level5Cutscene::EnableObjects, "switched on when the cut-scene ends");
  r.field("DisEnableObjects", &level5Cutscene::DisEnableObjects,
          "switched off when the cut-scene ends");
}

OUTBREAK_COMPONENT(level5Cutscene)

}  // namespace outbreak
