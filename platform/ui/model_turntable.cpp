/*
 * Turns the model on a stand a little each frame. Show chooses the model and resets its rotation,
 * and OnFrame then adds to that rotation.
 */
#include "platform/ui/model_turntable.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

void ModelTurntable::Show(SceneObject* model) {
  target = Ref<SceneObject>(model);
  if (model) model->transform.localRotation = IdentityRotation();
}

void ModelTurntable::OnFrame() {
  if (!target) return;
  Transform& t = target->transform;
  const float step = degreesPerSecond * engine().time().delta;
  // The step is multiplied on the left, so the turn is about the parent's upright axis even if the
  // model is tilted. At 30 degrees a second and a 0.1 second frame it is 3 degrees. Normalizing
  // stops rounding errors from building up over many frames.
  t.localRotation = glm::normalize(EulerDegrees(Vec3(0, step, 0)) * t.localRotation);
}

bool ModelTurntable::InInterface() const {
  return object().GetComponent<RectTransform>() != nullptr;
}

void ModelTurntable::Describe(Reflect<ModelTurntable>& r) {
  r.about("A display stand that slowly turns one model about its upright axis, for screens that "
          "show a gun or a character off; laid out in the interface (with a RectTransform), a 3D "
          "view in that rectangle where the window draws the model on it");
  r.field("target", &ModelTurntable::target, "the model on the stand; none turns nothing");
  r.field("degreesPerSecond", &ModelTurntable::degreesPerSecond,
          "how fast the model on show turns");
}

OUTBREAK_COMPONENT(ModelTurntable)

}  // namespace outbreak
