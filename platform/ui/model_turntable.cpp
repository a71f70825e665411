/*
 * Turns the model on the stand by speed times frame time, so 30 degrees per second holds at any
 * frame rate.
 */
#include "platform/ui/model_turntable.h"

#include "platform/engine/engine.h"

namespace outbreak {

void ModelTurntable::Show(SceneObject* model) {
  target = Ref<SceneObject>(model);
  if (model) model->transform.localRotation = IdentityRotation();
}

void ModelTurntable::OnFrame() {
  if (!target) return;
  Transform& t = target->transform;
  const float step = degreesPerSecond * engine().time().delta;
  // Multiplied on the left, the step turns about the parent's Y axis; normalizing keeps rounding
  // from building up.
  t.localRotation = glm::normalize(EulerDegrees(Vec3(0, step, 0)) * t.localRotation);
}

void ModelTurntable::Describe(Reflect<ModelTurntable>& r) {
  r.field("target", &ModelTurntable::target);
  r.field("degreesPerSecond", &ModelTurntable::degreesPerSecond);
}

OUTBREAK_COMPONENT(ModelTurntable)

}  // namespace outbreak
