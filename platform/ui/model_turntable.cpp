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
  t.localRotation = glm::normalize(EulerDegrees(Vec3(0, step, 0)) * t.localRotation);
}

void ModelTurntable::Describe(Reflect<ModelTurntable>& r) {
  r.about("A display stand that slowly turns one model about its upright axis, for screens that "
          "show a gun or a character off");
  r.field("target", &ModelTurntable::target, "the model on the stand; none turns nothing");
  r.field("degreesPerSecond", &ModelTurntable::degreesPerSecond,
          "how fast the model on show turns");
}

OUTBREAK_COMPONENT(ModelTurntable)

}  // namespace outbreak
