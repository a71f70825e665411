#pragma once
#include <vector>

#include "platform/engine/reflect.h"

namespace outbreak {

// Releases prepared (inactive) groups of enemies one at a time: the next group comes out on the
// first frame in which at most two enemies are left in the scene.
class DelayZombies : public Component {
 public:
  std::vector<Ref<SceneObject>> Zombies;
  int i = 0;  // the next group

  void OnFrame() override;

  static void Describe(Reflect<DelayZombies>& r);
};

}  // namespace outbreak
