#include "app/client/map_drawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/client/ui_list.h"

namespace outbreak {

namespace {
constexpr float kEyeHeight = 200;  // metres above the centre the map looks down from
constexpr float kDepth = 400;      // how far down it sees
constexpr float kGround[4] = {0.07f, 0.08f, 0.1f, 1};  // where the level has no floor
// High, so that walls throw no dark side over the streets beside them.
const Vec3 kHighSun = glm::normalize(Vec3(0.3f, 1.0f, -0.2f));

GLint Pixels(float v) {
  return static_cast<GLint>(std::lround(v));
}
}  // namespace

int MapDrawer::Draw(const UiMap& map, const WorldList& list, int windowHeight) {
  if (map.rect.Empty() || map.visible.Empty() || map.pixelsPerMetre <= 0) return 0;
  const float halfWide = map.rect.w / 2 / map.pixelsPerMetre, halfHigh = map.rect.h / 2 / map.pixelsPerMetre;
  CameraView view;
  view.eye = map.centre + Vec3(0, kEyeHeight, 0);
  // Looking straight down with north up: +X shows to the right, as on the main camera.
  view.view = glm::lookAtLH(view.eye, map.centre, Vec3(0, 0, 1));
  view.projection = glm::orthoLH_NO(-halfWide, halfWide, -halfHigh, halfHigh,
                                    std::max(kEyeHeight - map.ceiling, 0.1f), kEyeHeight + kDepth);

  glViewport(Pixels(map.rect.x), Pixels(windowHeight - map.rect.y - map.rect.h), Pixels(map.rect.w),
             Pixels(map.rect.h));
  glEnable(GL_SCISSOR_TEST);
  glScissor(Pixels(map.visible.x), Pixels(windowHeight - map.visible.y - map.visible.h),
            Pixels(map.visible.w), Pixels(map.visible.h));
  glClearColor(kGround[0], kGround[1], kGround[2], kGround[3]);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SceneLight light;
  light.towardsSun = kHighSun;
  // A stand drawn earlier in the frame may have left its own characters' bones.
  meshes_.Prepare(list);
  const int calls = world_.Draw(list, view, Pixels(map.rect.h), false, light,
                                [&] { return meshes_.Draw(list, view, light, false); });
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

}  // namespace outbreak
