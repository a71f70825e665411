#pragma once
// The per-level text panels and hints, one list per level, and each level's scripted sequence of
// showing and hiding them at fixed times.
#include <cstddef>
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

// The level whose start sequence runs: Level1 is level index 0.
enum class WhichLevel {
  Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10,
  Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20,
};

class levelWiseText : public Component {
 public:
  static constexpr int kLevels = 20;
  static levelWiseText* instence;  // published when enabled

  WhichLevel whichLevel = WhichLevel::Level1;
  std::vector<Ref<SceneObject>> level1Objects, level2Objects, level3Objects, level4Objects,
      level5Objects, level6Objects, level7Objects, level8Objects, level9Objects, level10Objects,
      level11Objects, level12Objects, level13Objects, level14Objects, level15Objects,
      level16Objects, level17Objects, level18Objects, level19Objects, level20Objects;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnRemove() override;

  // Activates or deactivates slot `slot` of the list of level index `level`. A list shorter than
  // the slot is logged and left alone; an empty slot is skipped.
  void Switch(int level, size_t slot, bool active);
  const std::vector<Ref<SceneObject>>* List(int level) const;

  void level1();
  void level2();
  void Level5StartFunction();
  void Level7EndFunction();
  void level7end1();
  void level9startFunction();

  Sequence Level1Start1Function();
  Sequence Level1StartFunction();
  Sequence Level2StartFunction();
  Sequence Level2EndFunctionn();
  Sequence Level2EndFunction();
  Sequence Level3StartFunction();
  Sequence Level4StartFunction();
  Sequence Level5EndFunction();
  Sequence Level6StartFunction();
  Sequence Level7StartFunction();
  Sequence Level8StartFunction();
  Sequence Level9Start9();
  Sequence level9EndFunction();
  Sequence Level10StartFunction();
  Sequence Level11StartFunction();
  Sequence Level12StartFunction();
  Sequence Level13StartFunction();
  Sequence Level14StartFunction();
  Sequence Level15StartFunction();
  Sequence Level16StartFunction();
  Sequence Level17StartFunction();
  Sequence Level18StartFunction();
  Sequence Level19StartFunction();

  // One step of a text sequence (defined beside the tables).
  struct Step;

  static void Describe(Reflect<levelWiseText>& r);
  static void ResetClassState() { instence = nullptr; }

 private:
  Sequence Play(int level, std::vector<Step> steps);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::WhichLevel, {"Level1", 0}, {"Level2", 1}, {"Level3", 2}, {"Level4", 3},
              {"Level5", 4}, {"Level6", 5}, {"Level7", 6}, {"Level8", 7}, {"Level9", 8},
              {"Level10", 9}, {"Level11", 10}, {"Level12", 11}, {"Level13", 12},
              {"Level14", 13}, {"Level15", 14}, {"Level16", 15}, {"Level17", 16},
              {"Level18", 17}, {"Level19", 18}, {"Level20", 19})
