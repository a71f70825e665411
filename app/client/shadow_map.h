#pragma once
// The sun's shadow map: the depth of the world seen from the sun over the ground about the
// camera, sampled through a comparison so that the shaders can filter its edges.
#include <epoxy/gl.h>

#include "app/client/camera_view.h"
#include "app/client/scene_light.h"

namespace outbreak {

class ShadowMap {
 public:
  // Half the side of the square of ground it covers, in metres.
  static constexpr float kReach = 28;

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds its framebuffer at `size` texels (0: no shadows, nothing bound) and returns the sun's
  // view-projection to draw the depth with, centred ahead of the camera; `light` learns the map.
  bool Begin(int size, const CameraView& camera, SceneLight& light, Mat4* sunViewProjection);
  // Back to the framebuffer that was bound before.
  void End();

 private:
  void Build(int size);
  GLuint fbo_ = 0, depth_ = 0;
  int size_ = 0;
  GLint previous_ = 0;
  GLint viewport_[4] = {};
};

}  // namespace outbreak
