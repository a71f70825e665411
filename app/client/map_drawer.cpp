#include "app/client/map_drawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/client/ui_list.h"

namespace outbreak {

namespace {
constexpr float kEyeHeight = 200;  // metres above the centre the map looks down from
constexpr float kDepth = 400;      // how far down it sees
constexpr float kLighterPerMetre = 0.2f;  // walls stand out from the street by their height
constexpr int kMargin = 32;        // pixels of picture around the map, for the centre to move in
constexpr float kGround[4] = {0.07f, 0.08f, 0.1f, 1};  // where the level has no floor
// High, so that walls throw no dark side over the streets beside them.
const Vec3 kHighSun = glm::normalize(Vec3(0.3f, 1.0f, -0.2f));

GLint Pixels(float v) {
  return static_cast<GLint>(std::lround(v));
}
}  // namespace

int MapDrawer::DrawWorld(const UiMap& map, const WorldList& list, Vec3 centre, PixelSize size) {
  const float halfWide = static_cast<float>(size.width) / 2 / map.pixelsPerMetre;
  const float halfHigh = static_cast<float>(size.height) / 2 / map.pixelsPerMetre;
  CameraView view;
  view.eye = centre + Vec3(0, kEyeHeight, 0);
  // Looking straight down with north up: +X shows to the right, as on the main camera.
  view.view = glm::lookAtLH(view.eye, centre, Vec3(0, 0, 1));
  view.projection = glm::orthoLH_NO(-halfWide, halfWide, -halfHigh, halfHigh,
                                    std::max(kEyeHeight - map.ceiling, 0.1f), kEyeHeight + kDepth);
  SceneLight light;
  light.towardsSun = kHighSun;
  // The characters are the map's marks; of the meshes only the props (cars, barriers, pickups)
  // are drawn, which halves what a crowd of zombies costs the map.
  props_.meshes.clear();
  for (const MeshInstance& m : list.meshes)
    if (m.boneBase < 0) props_.meshes.push_back(m);
  meshes_.Prepare(props_);
  return world_.Draw(list, view, size.height, false, light,
                     [&] { return meshes_.Draw(props_, view, light, false); },
                     HeightShade{centre.y, kLighterPerMetre});
}

int MapDrawer::Draw(const UiMap& map, const WorldList& list, int windowHeight, double now) {
  if (map.rect.Empty() || map.visible.Empty() || map.pixelsPerMetre <= 0) return 0;
  const PixelSize size{Pixels(map.rect.w) + 2 * kMargin, Pixels(map.rect.h) + 2 * kMargin};
  const float ppm = map.pixelsPerMetre;
  // How far the kept picture's centre lies from the map's, in pixels (x right, y up).
  Vec2 drift((kept_.centre.x - map.centre.x) * ppm, (kept_.centre.z - map.centre.z) * ppm);
  const bool stale = kept_.at < 0 || now < kept_.at || now - kept_.at >= kSecondsPerPicture ||
                     size != kept_.size || ppm != kept_.pixelsPerMetre ||
                     map.ceiling != kept_.ceiling ||
                     std::abs(kept_.centre.y - map.centre.y) > 0.5f ||
                     std::abs(drift.x) > kMargin || std::abs(drift.y) > kMargin;
  int calls = 0;
  if (stale) {
    if (!picture_.BeginKept(size, kGround)) {
      // No picture of its own to keep: drawn whole every frame, straight into the window.
      glViewport(Pixels(map.rect.x) - kMargin,
                 windowHeight - Pixels(map.rect.y + map.rect.h) - kMargin, size.width, size.height);
      glEnable(GL_SCISSOR_TEST);
      glScissor(Pixels(map.visible.x), Pixels(windowHeight - map.visible.y - map.visible.h),
                Pixels(map.visible.w), Pixels(map.visible.h));
      glClearColor(kGround[0], kGround[1], kGround[2], kGround[3]);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      calls = DrawWorld(map, list, map.centre, size);
      glDisable(GL_SCISSOR_TEST);
      return calls;
    }
    glDisable(GL_SCISSOR_TEST);
    calls = DrawWorld(map, list, map.centre, size);
    picture_.Stop();
    kept_ = {map.centre, ppm, map.ceiling, size, now};
    drift = Vec2(0.0f);
  }
  // The picture's middle goes where its centre lies on the map now.
  const float middleX = map.rect.x + map.rect.w / 2 + drift.x;
  const float middleY = static_cast<float>(windowHeight) - (map.rect.y + map.rect.h / 2) + drift.y;
  glEnable(GL_SCISSOR_TEST);
  glScissor(Pixels(map.visible.x), Pixels(windowHeight - map.visible.y - map.visible.h),
            Pixels(map.visible.w), Pixels(map.visible.h));
  picture_.PutAt(Pixels(middleX - static_cast<float>(size.width) / 2),
                 Pixels(middleY - static_cast<float>(size.height) / 2));
  glDisable(GL_SCISSOR_TEST);
  return calls + 1;
}

}  // namespace outbreak
