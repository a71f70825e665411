/*
 * Looks up a program's light uniforms once in Find and sends a SceneLight's values to them in
 * Apply. That program must be in use when Apply runs, since glUniform calls write to the current
 * one.
 */
#include "app/client/scene_light.h"

#include <glm/gtc/type_ptr.hpp>

namespace outbreak {

void SceneLightUniforms::Find(const GlProgram& program) {
  eye_ = program.Uniform("eye");
  sun_ = program.Uniform("sun");
  haze_ = program.Uniform("haze");
  shadowOn_ = program.Uniform("shadowOn");
  shadowMap_ = program.Uniform("shadowMap");
  shadowMatrix_ = program.Uniform("shadowMatrix");
  flash_ = program.Uniform("flash");
}

void SceneLightUniforms::Apply(const SceneLight& light, const CameraView& view, bool haze) const {
  glUniform3f(eye_, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(sun_, light.towardsSun.x, light.towardsSun.y, light.towardsSun.z);
  glUniform1f(haze_, haze ? 1.0f : 0.0f);
  glUniform1i(shadowOn_, light.shadowTexture ? 1 : 0);
  glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, glm::value_ptr(light.shadowMatrix));
  // Position and strength share one vec4; the shader reads the strength as flash.w.
  glUniform4f(flash_, light.flashAt.x, light.flashAt.y, light.flashAt.z, light.flash);
  glUniform1i(shadowMap_, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, light.shadowTexture);
  // Unit 0 is made active again so that later texture binds do not replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace outbreak
