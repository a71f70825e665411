#pragma once
// The light of the world: the sun's direction, and its shadow map when the quality level has one.
#include <epoxy/gl.h>

#include "app/client/camera_view.h"
#include "app/client/gl_program.h"
#include "platform/engine/math.h"

namespace outbreak {

struct SceneLight {
  Vec3 towardsSun = glm::normalize(Vec3(0.4f, 0.85f, -0.35f));
  GLuint shadowTexture = 0;  // 0: no shadows
  Mat4 shadowMatrix{1.0f};   // the world into the shadow map's 0..1 cube
  Vec3 flashAt{0.0f};        // a muzzle flash or a blast lighting what is near it
  float flash = 0;           // its strength, 0 for none
};

// The light as every lit shader of the world reads it: put kSceneLightGlsl between a fragment
// shader's version line and its main, which calls Shade(albedo, normal) for the colour seen.
// It expects `in vec3 worldPosition`.
inline constexpr const char* kSceneLightGlsl = R"(
uniform vec3 eye;
uniform vec3 sun;
uniform float haze;
uniform bool shadowOn;
uniform sampler2DShadow shadowMap;
uniform mat4 shadowMatrix;
uniform vec4 flash;
float Lit(vec3 n) {
  if (!shadowOn) return 1.0;
  vec4 s = shadowMatrix * vec4(worldPosition + n * 0.05, 1.0);
  if (s.x < 0.0 || s.x > 1.0 || s.y < 0.0 || s.y > 1.0 || s.z > 1.0) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
  // Four taps, each filtered over its own four texels by the sampler: soft edges at a quarter
  // of the cost of a wide kernel.
  float sum = 0.0;
  for (int i = 0; i < 4; ++i)
    sum += texture(shadowMap, vec3(s.xy + (vec2(i & 1, i >> 1) - 0.5) * texel, s.z - 0.002));
  return sum / 4.0;
}
// Sun (with its shadow), sky, a nearby flash, and the haze of distance.
vec3 Shade(vec3 albedo, vec3 n) {
  float facing = max(dot(n, sun), 0.0);
  float direct = facing > 0.0 ? facing * Lit(n) : 0.0;
  float light = 0.36 + 0.64 * direct + 0.12 * max(n.y, 0.0);
  vec3 warm = vec3(1.0, 0.72, 0.42) * flash.w * max(0.0, 1.0 - length(flash.xyz - worldPosition) / 9.0);
  float fog = haze * clamp((length(eye - worldPosition) - 30.0) / 140.0, 0.0, 0.65);
  return mix(albedo * (light + warm), vec3(0.62, 0.68, 0.74), fog);
}
)";

// Where a program built with kSceneLightGlsl keeps the light's uniforms, and how they are set.
class SceneLightUniforms {
 public:
  void Find(const GlProgram& program);
  // Sets them for `view` and binds the shadow map on texture unit 1.
  void Apply(const SceneLight& light, const CameraView& view, bool haze) const;

 private:
  GLint eye_ = -1, sun_ = -1, haze_ = -1, shadowOn_ = -1, shadowMap_ = -1, shadowMatrix_ = -1,
        flash_ = -1;
};

}  // namespace outbreak
