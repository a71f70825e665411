#pragma once
// The view the world is drawn from: the active camera's place and lens, as matrices.
#include "platform/engine/math.h"

namespace outbreak {

class Camera;
class Engine;

struct CameraView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 eye{0.0f};
};

// The camera the scene is seen through: a cut-scene camera switched on beside the main one wins
// over it, and among several the last in the scene's order; nullptr when no enabled camera is
// on an active object.
const Camera* ActiveCamera(const Engine& engine);

// The engine's frame is left-handed (+X right, +Y up, +Z forward); the matrices take it to GL's
// clip space. A missing camera looks from a little above the origin along +Z.
CameraView ViewFrom(const Camera* camera, float aspect);

}  // namespace outbreak
