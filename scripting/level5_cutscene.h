#pragma once
// Level 4's opening: a cut-scene with a run of hints, after which the level's objects come on.

#include "platform/engine/engine.h"

namespace outbreak {

class level5Cutscene : public Component {
 public:
  Ref<SceneObject> EnableObjects, DisEnableObjects;

  void OnStart() override;

  static void Describe(Reflect<level5Cutscene>& r);

 private:
  Sequence Opening();
};

}  // namespace outbreak
