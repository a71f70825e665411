/*
 * Chooses the camera to draw through and turns its place and lens into a view and a projection
 * matrix. ViewFrom accepts whatever ActiveCamera returns, null included.
 */
#include "app/client/camera_view.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/engine/engine.h"
#include "platform/kit/camera.h"

namespace outbreak {

namespace {
constexpr float kNear = 0.1f;
constexpr float kFar = 500.0f;
}  // namespace

const Camera* ActiveCamera(const Engine& engine) {
  const Camera* main = nullptr;
  const Camera* other = nullptr;
  for (const Camera* camera : engine.FindComponentsOf<Camera>()) {
    if (!camera->enabled()) continue;
    (camera->object().CompareTag("MainCamera") ? main : other) = camera;
  }
  return other ? other : main;
}

CameraView ViewFrom(const Camera* camera, float aspect) {
  CameraView v;
  Vec3 forward(0, 0, 1), up(0, 1, 0);
  float fov = 60;
  if (camera) {
    const Transform& t = camera->object().transform;
    v.eye = t.position();
    forward = t.forward();
    up = t.up();
    fov = camera->fieldOfView;
  } else {
    v.eye = Vec3(0, 2, -10);
  }
  // At 0 or 180 degrees the projection degenerates, so those become 1 and 179. The aspect has a
  // floor for the same reason: a window of zero width gives 0.01, not 0.
  fov = std::clamp(fov, 1.0f, 179.0f);
  v.view = glm::lookAtLH(v.eye, v.eye + forward, up);
  v.projection = glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 0.01f), kNear, kFar);
  return v;
}

}  // namespace outbreak
