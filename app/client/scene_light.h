#pragma once
// The light of the world: the sun's direction, and its shadow map when the quality level has one.
#include <epoxy/gl.h>

#include "platform/engine/math.h"

namespace outbreak {

struct SceneLight {
  Vec3 towardsSun = glm::normalize(Vec3(0.4f, 0.85f, -0.35f));
  GLuint shadowTexture = 0;  // 0: no shadows
  Mat4 shadowMatrix{1.0f};   // the world into the shadow map's 0..1 cube
};

}  // namespace outbreak
