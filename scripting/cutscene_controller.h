#pragma once
// The cut-scenes of levels 1 and 2: level 2 opens with the touch pad away for a few seconds; a
// trigger in level 1 shows the scene ahead and moves the arrow on.

#include "platform/engine/engine.h"

namespace outbreak {

class cutsceneController : public Component {
 public:
  Ref<SceneObject> EnableObjects, DisEnableObjects, button;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void DiableLavel2CutScene();
  void DiableLavel3CutScene();

  static void Describe(Reflect<cutsceneController>& r);

 private:
  int level_ = 0;  // the level index, read at start
};

}  // namespace outbreak
