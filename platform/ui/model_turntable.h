#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A display stand that slowly turns one model about its upright axis, for screens that show a gun
// or a character off. The window client draws the model where it stands; the stand only turns it.
class ModelTurntable : public Component {
 public:
  Ref<SceneObject> target;  // the model on the stand; none turns nothing
  float degreesPerSecond = 30;

  // Puts `model` on the stand, facing the viewer; the model it replaces keeps its last angle.
  void Show(SceneObject* model);
  void OnFrame() override;

  static void Describe(Reflect<ModelTurntable>& r);
};

}  // namespace outbreak
