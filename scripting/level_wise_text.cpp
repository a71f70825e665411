/*
 * Shows and hides text panels, kept in one list per level index, on fixed timetables. The sequence
 * methods build short step lists; Play walks one as a coroutine and passes its switching steps to
 * Switch, which keeps one panel up per list. OnCreate starts the texts for index 0, OnStart picks
 * the sequence for most other levels from whichLevel, and further sequences start through separate
 * methods. Names count from 1 and indexes from 0, so the Level7 texts are at index 6.
 */
#include "scripting/level_wise_text.h"

#include <string>

#include "levelplay/game_state_manager.h"
#include "levelplay/point_arrow.h"
#include "platform/engine/log.h"
#include "profile/prefs_manager.h"

namespace outbreak {

levelWiseText* levelWiseText::instence = nullptr;

// One step of a text sequence: switch a slot of the level's own list, wait, or hide the controls.
struct levelWiseText::Step {
  // AimOff: the player stops aiming all the time; ArrowOff: the direction arrow goes away.
  enum Kind { On, Off, Wait, AimOff, ArrowOff } kind;
  float value = 0;  // the slot, or the seconds to wait
};

namespace {

using Step = levelWiseText::Step;
constexpr float kLevel7HintSeconds = 5;

// The slot travels in the step's float and Play casts it back to size_t; small whole numbers such
// as 5 come through exactly.
Step On(int slot) {
  return {Step::On, static_cast<float>(slot)};
}
Step Off(int slot) {
  return {Step::Off, static_cast<float>(slot)};
}
Step Pause(float seconds) {
  return {Step::Wait, seconds};
}

// The lists by level index, for code that addresses a level by number.
std::vector<Ref<SceneObject>> levelWiseText::*const kLists[levelWiseText::kLevels] = {
    &levelWiseText::level1Objects,  &levelWiseText::level2Objects,  &levelWiseText::level3Objects,
    &levelWiseText::level4Objects,  &levelWiseText::level5Objects,  &levelWiseText::level6Objects,
    &levelWiseText::level7Objects,  &levelWiseText::level8Objects,  &levelWiseText::level9Objects,
    &levelWiseText::level10Objects, &levelWiseText::level11Objects, &levelWiseText::level12Objects,
    &levelWiseText::level13Objects, &levelWiseText::level14Objects, &levelWiseText::level15Objects,
    &levelWiseText::level16Objects, &levelWiseText::level17Objects, &levelWiseText::level18Objects,
    &levelWiseText::level19Objects, &levelWiseText::level20Objects,
};

}  // namespace

// Null means the level is out of range, and Switch relies on that to ignore it. Index 13 gives
// level14Objects.
const std::vector<Ref<SceneObject>>* levelWiseText::List(int level) const {
  if (level < 0 || level >= kLevels) return nullptr;
  return &(this->*kLists[level]);
}

// Ignores an unknown level, logs a slot past the end, and does nothing for an empty reference.
// Because the empty case returns before the loop, the panel now up stays up. Turning a slot on
// hides the rest of its list; turning one off leaves the others alone.
void levelWiseText::Switch(int level, size_t slot, bool active) {
  const std::vector<Ref<SceneObject>>* list = List(level);
  if (!list) return;
  if (slot >= list->size()) {
    // The log uses the member's name, so index 4 is reported as level5Objects.
    Log::Write("levelWiseText: level" + std::to_string(level + 1) + "Objects has no slot " +
               std::to_string(slot));
    return;
  }
  const Ref<SceneObject>& object = (*list)[slot];
  if (!object) return;
  // A level's texts are shown in one place, one at a time: the one shown now replaces whichever
  // was up, rather than being drawn over it.
  if (active)
    for (const Ref<SceneObject>& other : *list)
      if (other && other != object) other->SetActive(false);
  object->SetActive(active);
}

// The steps have to be a by-value parameter: the coroutine keeps its copy across every wait, while
// the braced list at the call site is gone once the caller returns. A reference would dangle after
// the first Pause.
Sequence levelWiseText::Play(int level, std::vector<Step> steps) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::On:
      case Step::Off:
        Switch(level, static_cast<size_t>(step.value), step.kind == Step::On);
        break;
      case Step::Wait:
        co_await outbreak::Wait(step.value);
        break;
      case Step::AimOff:
        if (GameStateManager* gsm = GameStateManager::instance) gsm->enable();
        break;
      case Step::ArrowOff:
        if (PointArrow* arrow = PointArrow::instance) arrow->OffArrow();
        break;
    }
  }
}

// Reads the selected level directly and not whichLevel, which OnEnable fills in. At index 1 slot 3
// comes on here, and Level2StartFunction takes it off 2 s after it starts.
void levelWiseText::OnCreate() {
  const int level = PrefsManager::GetCurrentSelectedLevel();
  if (level == 0) {
    Switch(0, 3, true);
    StartSequence(Level1Start1Function());
  } else if (level == 1) {
    Switch(1, 3, true);
  }
}

void levelWiseText::OnEnable() {
  instence = this;
  const int level = PrefsManager::GetCurrentSelectedLevel();
  // An index outside the range keeps the value whichLevel already had. The cast relies on the enum
  // running from Level1 = 0, so index 5 becomes Level6.
  if (level >= 0 && level < kLevels) whichLevel = static_cast<WhichLevel>(level);
}

void levelWiseText::OnRemove() {
  if (instence == this) instence = nullptr;
}

void levelWiseText::OnStart() {
  switch (whichLevel) {
    case WhichLevel::Level2:
      StartSequence(Level2StartFunction());
      break;
    case WhichLevel::Level3:
      StartSequence(Level3StartFunction());
      break;
    case WhichLevel::Level4:
      StartSequence(Level4StartFunction());
      break;
    case WhichLevel::Level6:
      StartSequence(Level6StartFunction());
      break;
    case WhichLevel::Level7:
      StartSequence(Level7StartFunction());
      break;
    case WhichLevel::Level8:
      StartSequence(Level8StartFunction());
      break;
    case WhichLevel::Level9:
      StartSequence(Level9Start9());
      break;
    case WhichLevel::Level10:
      StartSequence(Level10StartFunction());
      break;
    case WhichLevel::Level11:
      StartSequence(Level11StartFunction());
      break;
    case WhichLevel::Level12:
      StartSequence(Level12StartFunction());
      break;
    case WhichLevel::Level13:
      StartSequence(Level13StartFunction());
      break;
    case WhichLevel::Level14:
      StartSequence(Level14StartFunction());
      break;
    case WhichLevel::Level15:
      StartSequence(Level15StartFunction());
      break;
    case WhichLevel::Level16:
      StartSequence(Level16StartFunction());
      break;
    case WhichLevel::Level17:
      StartSequence(Level17StartFunction());
      break;
    case WhichLevel::Level18:
      StartSequence(Level18StartFunction());
      break;
    case WhichLevel::Level19:
      StartSequence(Level19StartFunction());
      break;
    default:
      break;  // levels 0, 4 and 19 have their texts started by their beats
  }
}

void levelWiseText::level1() {
  StartSequence(Level1StartFunction());
}
// Level2EndFunctionn, with the double n, is the one used; the similar Level2EndFunction is a
// separate sequence with other slots.
void levelWiseText::level2() {
  StartSequence(Level2EndFunctionn());
}

// Slot 5 comes on at once; the sequence takes it off after 2 s and shows slot 0 for 2 s more, 4 s
// altogether.
void levelWiseText::Level5StartFunction() {
  Switch(4, 5, true);
  StartSequence(Level5EndFunction());
}

// If Level7StartFunction is still running, this panel replaces its current one. level7end1 hides
// only slot 2, so it cannot take down a panel shown since.
void levelWiseText::Level7EndFunction() {
  Switch(6, 2, true);
  CallLater("level7end1", kLevel7HintSeconds);
}

void levelWiseText::level7end1() {
  Switch(6, 2, false);
}

// Slot 0 must be on before the sequence, which opens with a 3 s wait and only then swaps it for
// slot 2 until 6 s.
void levelWiseText::level9startFunction() {
  Switch(8, 0, true);
  StartSequence(level9EndFunction());
}

// Slot 3, put up by OnCreate, goes at 4 s; slot 4 shows from 6 to 10 s.
Sequence levelWiseText::Level1Start1Function() {
  // The opening lesson waits for the player to look about and clear the garden: the controls
  // stay up for it (they are put away only while a cut-scene plays).
  return Play(0, {Pause(4), Off(3), Pause(2), On(4), Pause(4), Off(4)});
}
// Only takes slot 0 down, at 5 s, and shows slot 1 from then until 8 s.
Sequence levelWiseText::Level1StartFunction() {
  return Play(0, {Pause(5), Off(0), On(1), Pause(3), Off(1)});
}
// After 2 s the aim step runs and OnCreate's slot 3 goes; slot 0 then shows from 4 to 7 s.
Sequence levelWiseText::Level2StartFunction() {
  return Play(1, {Pause(2), {Step::AimOff}, Off(3), Pause(2), On(0), Pause(3), Off(0), Pause(25)});
}
Sequence levelWiseText::Level2EndFunctionn() {
  return Play(1, {Pause(1), Off(4), On(5), Pause(1.5f), Off(5)});
}
Sequence levelWiseText::Level2EndFunction() {
  return Play(1, {On(1), Pause(4), Off(1), Pause(3), On(2), Pause(3), Off(2)});
}
// Three panels follow without a gap up to 10 s; after 15 s of nothing, slot 2 shows from 25 to 29
// s.
Sequence levelWiseText::Level3StartFunction() {
  return Play(2, {On(4), Pause(2), Off(4), On(0), Pause(4), Off(0), On(1), Pause(4), Off(1),
                  Pause(15), On(2), Pause(4), Off(2)});
}
// The panels change without a gap: On(0) already hides slot 2 through Switch, and Off(2) finds it
// hidden.
Sequence levelWiseText::Level4StartFunction() {
  return Play(3, {On(2), Pause(2), On(0), Off(2), Pause(4), Off(0), On(1), Pause(4), Off(1)});
}
Sequence levelWiseText::Level5EndFunction() {
  return Play(4, {Pause(2), Off(5), On(0), Pause(2), Off(0)});
}
Sequence levelWiseText::Level6StartFunction() {
  return Play(5, {On(1), Pause(3), Off(1), On(0), Pause(3), Off(0)});
}
// Slot 2 does not appear in this list; Level7EndFunction shows it.
Sequence levelWiseText::Level7StartFunction() {
  return Play(6, {On(3), Pause(3), Off(3), On(0), Pause(4), Off(0), On(1), Pause(4), Off(1)});
}
Sequence levelWiseText::Level8StartFunction() {
  return Play(7, {On(1), Pause(3), Off(1), Pause(4), On(0), Pause(4), Off(0)});
}
// Covers slot 1 only; slots 0 and 2 come up through level9startFunction.
Sequence levelWiseText::Level9Start9() {
  return Play(8, {On(1), Pause(3), Off(1)});
}
Sequence levelWiseText::level9EndFunction() {
  return Play(8, {Pause(3), Off(0), On(2), Pause(3), Off(2)});
}
// An 8 s gap separates the two panels, so slot 0 shows from 11 to 14 s.
Sequence levelWiseText::Level10StartFunction() {
  return Play(9, {On(1), Pause(3), Off(1), Pause(8), On(0), Pause(3), Off(0)});
}
Sequence levelWiseText::Level11StartFunction() {
  return Play(10, {On(0), Pause(3), Off(0), On(1), Pause(3), Off(1)});
}
Sequence levelWiseText::Level12StartFunction() {
  return Play(11, {On(0), Pause(3), Off(0)});
}
Sequence levelWiseText::Level13StartFunction() {
  return Play(12, {On(0), Pause(3), Off(0), On(1), Pause(4), Off(1)});
}
Sequence levelWiseText::Level14StartFunction() {
  return Play(13, {On(0), Pause(3), Off(0), On(1), Pause(4), Off(1)});
}
// The arrow goes at 4.5 s, the moment slot 1 comes up: 3 s of slot 0 plus the 1.5 s gap.
Sequence levelWiseText::Level15StartFunction() {
  return Play(14,
              {On(0), Pause(3), Off(0), Pause(1.5f), {Step::ArrowOff}, On(1), Pause(3), Off(1)});
}
Sequence levelWiseText::Level16StartFunction() {
  return Play(15, {On(0), Pause(3), Off(0), On(1), Pause(3), Off(1)});
}
Sequence levelWiseText::Level17StartFunction() {
  return Play(16, {On(0), Pause(3), Off(0), On(1), Pause(3), Off(1)});
}
Sequence levelWiseText::Level18StartFunction() {
  return Play(17, {On(0), Pause(3), Off(0), On(1), Pause(3), Off(1), On(2), Pause(3), Off(2)});
}
Sequence levelWiseText::Level19StartFunction() {
  return Play(18, {On(0), Pause(3), Off(0), On(1), Pause(3), Off(1)});
}

void levelWiseText::Describe(Reflect<levelWiseText>& r) {
  r.about("The per-level text panels and hints, one list per level, and each level's scripted "
          "sequence of showing and hiding them at fixed times");
  using T = levelWiseText;
  r.field("whichLevel", &T::whichLevel,
          "the level whose start sequence runs; `Level1` = 0 … `Level20` = 19, the level index");
  // Must keep the order and length of kLists, because the loop below pairs them by index; swapping
  // two names would register each list under the other level's name.
  static const char* const kNames[kLevels] = {
      "level1Objects",  "level2Objects",  "level3Objects",  "level4Objects",  "level5Objects",
      "level6Objects",  "level7Objects",  "level8Objects",  "level9Objects",  "level10Objects",
      "level11Objects", "level12Objects", "level13Objects", "level14Objects", "level15Objects",
      "level16Objects", "level17Objects", "level18Objects", "level19Objects", "level20Objects"};
  for (int i = 0; i < kLevels; ++i)
    r.field(kNames[i], kLists[i],
            "that level's text panels and hints, which its sequence shows and hides");
  r.call("level1", &T::level1);
  r.call("level2", &T::level2);
  r.call("Level5StartFunction", &T::Level5StartFunction);
  r.call("Level7EndFunction", &T::Level7EndFunction);
  r.call("level7end1", &T::level7end1);
  r.call("level9startFunction", &T::level9startFunction);
  r.call("Level1Start1Function", &T::Level1Start1Function);
  r.call("Level1StartFunction", &T::Level1StartFunction);
  r.call("Level2StartFunction", &T::Level2StartFunction);
  r.call("Level2EndFunctionn", &T::Level2EndFunctionn);
  r.call("Level2EndFunction", &T::Level2EndFunction);
  r.call("Level3StartFunction", &T::Level3StartFunction);
  r.call("Level4StartFunction", &T::Level4StartFunction);
  r.call("Level5EndFunction", &T::Level5EndFunction);
  r.call("Level6StartFunction", &T::Level6StartFunction);
  r.call("Level7StartFunction", &T::Level7StartFunction);
  r.call("Level8StartFunction", &T::Level8StartFunction);
  r.call("Level9Start9", &T::Level9Start9);
  r.call("level9EndFunction", &T::level9EndFunction);
  r.call("Level10StartFunction", &T::Level10StartFunction);
  r.call("Level11StartFunction", &T::Level11StartFunction);
  r.call("Level12StartFunction", &T::Level12StartFunction);
  r.call("Level13StartFunction", &T::Level13StartFunction);
  r.call("Level14StartFunction", &T::Level14StartFunction);
  r.call("Level15StartFunction", &T::Level15StartFunction);
  r.call("Level16StartFunction", &T::Level16StartFunction);
  r.call("Level17StartFunction", &T::Level17StartFunction);
  r.call("Level18StartFunction", &T::Level18StartFunction);
  r.call("Level19StartFunction", &T::Level19StartFunction);
}

OUTBREAK_COMPONENT(levelWiseText)

}  // namespace outbreak
