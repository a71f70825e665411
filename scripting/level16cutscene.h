#pragma once
// Level 15's opening: the door opens in a cut-scene, then the second checkpoint shows.

#include "platform/engine/engine.h"

namespace outbreak {

class level16cutscene : public Component {
 public:
  Ref<SceneObject> OffCutScene, Door, SecndChecpoint;

  void OnStart() override;
  void OpenDoor();
  void offCamera();

  static void Describe(Reflect<level16cutscene>& r);
};

}  // namespace outbreak
