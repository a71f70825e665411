/*
 * Draws the scene's depth from the sun's side into a texture and tells the SceneLight how to look
 * it up. Begin saves the bound framebuffer and viewport, builds the texture if the size has
 * changed, and fills in the matrices; the caller then draws with sunViewProjection and calls End.
 * End belongs only after a Begin that returned true. It restores the framebuffer and viewport,
 * while the depth test, depth mask and blending stay as Begin set them.
 */
#include "app/client/shadow_map.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace outbreak {

ShadowMap::~ShadowMap() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteTextures(1, &depth_);
}

void ShadowMap::Build(int size) {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteTextures(1, &depth_);
  fbo_ = depth_ = 0;
  size_ = size;
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling through sampler2DShadow needs this mode: a lookup yields 1 where the given depth is
  // at most the stored one, else 0, before filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // There is no colour attachment, and some GL versions call a framebuffer incomplete if its draw
  // or read buffer names a missing one.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  // Size 0 marks the failure for Begin, and since it matches no wanted size, the next Begin builds
  // again.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) size_ = 0;
}

bool ShadowMap::Begin(int size, const CameraView& camera, SceneLight& light, Mat4* sunViewProjection) {
  // Cleared first, so that every early return leaves the light without shadows.
  light.shadowTexture = 0;
  if (size <= 0) return false;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
  if (size != size_ || !fbo_) Build(size);
  if (size_ <= 0) {
    // Build leaves its own framebuffer bound, so the caller's is put back here.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    return false;
  }
  // The ground the player looks at: ahead of the eye along the view, on the level of the eye's feet.
  const Mat4 toWorld = glm::inverse(camera.view);
  // The third column is the camera's forward direction in the world. Looking straight up or down
  // leaves nothing once y is dropped, and +Z stands in to avoid normalizing a zero vector.
  Vec3 ahead(toWorld[2]);
  ahead.y = 0;
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : Vec3(0, 0, 1);
  // 28 * 0.6 puts the centre 16.8 m ahead of the eye, so more of the map lies in front of the
  // player than behind.
  Vec3 centre = camera.eye + ahead * (kReach * 0.6f);
  centre.y = camera.eye.y - 1.7f;
  // Whole texels only, so that the shadows' edges stand still while the camera moves.
  const float texel = 2 * kReach / static_cast<float>(size_);
  const Vec3 sun = light.towardsSun;
  const Mat4 look = glm::lookAtLH(centre + sun * 60.0f, centre, Vec3(0, 1, 0));
  Vec3 inLight = Vec3(look * glm::vec4(centre, 1));
  const Vec3 snapped(std::floor(inLight.x / texel) * texel, std::floor(inLight.y / texel) * texel, inLight.z);
  const Mat4 view = glm::translate(Mat4(1.0f), snapped - inLight) * look;
  // The sun's viewpoint is 60 m from the centre, so depths 1 to 140 take in 59 m towards the sun
  // and 80 m beyond.
  const Mat4 projection = glm::orthoLH_NO(-kReach, kReach, -kReach, kReach, 1.0f, 140.0f);
  *sunViewProjection = projection * view;
  // Scales, then shifts, clip space's -1..1 into the 0..1 of texture coordinates and depth: -1
  // becomes 0 and 1 becomes 1.
  const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
  light.shadowMatrix = bias * *sunViewProjection;
  light.shadowTexture = depth_;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // glClear and depth drawing both obey the depth mask.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return true;
}

void ShadowMap::End() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace outbreak
