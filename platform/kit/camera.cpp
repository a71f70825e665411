#include "platform/kit/camera.h"

namespace outbreak {

void Camera::Describe(Reflect<Camera>& r) {
  r.field("fieldOfView", &Camera::fieldOfView);
}

OUTBREAK_COMPONENT(Camera)

}  // namespace outbreak
