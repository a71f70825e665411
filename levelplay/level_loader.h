#pragma once
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

// Shows exactly one level root of a gameplay scene: the chosen story level, the endless level,
// or a fixed level while testing.
class LevelLoader : public Component {
 public:
  std::vector<Ref<SceneObject>> levels;  // entry i: story level i; entry 9 is also the endless level
  bool testingGame = false;
  int levelNumber = 1;  // 1-based, with testingGame
  int levelToLoad = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  static void Describe(Reflect<LevelLoader>& r);

 private:
  void ShowLevel(int index);
};

}  // namespace outbreak
