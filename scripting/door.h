#pragma once
// A door that swings open when its level starts, watched for a few seconds by a camera.

#include "platform/engine/engine.h"

namespace outbreak {

class Door : public Component {
 public:
  Ref<SceneObject> door;    // carries the animator that swings it
  Ref<SceneObject> camera;  // the camera that watches it open

  void OnStart() override;
  void Offcam();

  static void Describe(Reflect<Door>& r);
};

}  // namespace outbreak
