#pragma once
// The light of the world: the sun's direction, and its shadow map when the quality level has one.
#include <epoxy/gl.h>

#include "platform/engine/math.h"

namespace outbreak {

struct SceneLight {
  Vec3 towardsSun = glm::normalize(Vec3(0.4f, 0.85f, -0.35f));
  GLuint shadowTexture = 0;  // 0: no shadows
  Mat4 shadowMatrix{1.0f};   // the world into the shadow map's 0..1 cube
  Vec3 flashAt{0.0f};        // a muzzle flash or a blast lighting what is near it
  float flash = 0;           // its strength, 0 for none
};

}  // namespace outbreak
