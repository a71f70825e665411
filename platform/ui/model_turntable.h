#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A display stand that slowly turns one model about its upright axis, for screens that show a gun
// or a character off. The stand only turns it; the window client draws it. A stand laid out in the
// interface (its object has a RectTransform) is a 3D view in that rectangle: the window draws the
// model there, lit, over whatever the interface drew before it, and not in the world.
class ModelTurntable : public Component {
 public:
  Ref<SceneObject> target;  // the model on the stand; none turns nothing
  float degreesPerSecond = 30;

  // Puts `model` on the stand, facing the viewer; the model it replaces keeps its last angle.
  void Show(SceneObject* model);
  void OnFrame() override;
  bool InInterface() const;

  static void Describe(Reflect<ModelTurntable>& r);
};

}  // namespace outbreak
