#pragma once
// Level 6's cut-scene: when its checkpoint is reached a camera flies the path for a few seconds.

#include "platform/engine/engine.h"

namespace outbreak {

class level7cutscene : public Component {
 public:
  static level7cutscene* instance;  // published at start

  Ref<SceneObject> camera;  // the cut-scene camera
  Ref<SceneObject> path;    // the path it flies along

  void OnStart() override { instance = this; }
  void OnRemove() override;
  void enableDisablecam();

  static void Describe(Reflect<level7cutscene>& r);
  static void ResetClassState() { instance = nullptr; }

 private:
  Sequence CameraRun();
};

}  // namespace outbreak
