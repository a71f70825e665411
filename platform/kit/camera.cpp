/*
 * Projects world points into the picture and tells whether a character can be seen.
 * WorldToViewportPoint does the projection; the pixel version scales its result by the shared
 * screen size, and IsInSight tests it against the picture's edges before casting a ray for scenery
 * in between.
 */
#include "platform/kit/camera.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/kit/strike.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {
int screenWidth = 1280;
int screenHeight = 720;

// Depth closer than this is taken as this, so that a point in the camera's own plane lands far
// off the picture instead of dividing by zero.
constexpr float kNearestDepth = 1e-4f;

// The walk starts at the object itself, so a tree contains its own root.
bool Within(const SceneObject& object, const SceneObject& tree) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o == &tree) return true;
  return false;
}
}  // namespace

int Camera::ScreenWidth() {
  return screenWidth;
}
int Camera::ScreenHeight() {
  return screenHeight;
}

// Each side is taken on its own and only above 0, which keeps the aspect ratio from dividing by
// zero.
void Camera::SetScreenSize(int width, int height) {
  if (width > 0) screenWidth = width;
  if (height > 0) screenHeight = height;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Transform& t = transform();
  // Undoing the camera's rotation leaves x to the right, y up and z as depth.
  const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  const float depth = local.z;
  float d = std::abs(depth) < kNearestDepth ? std::copysign(kNearestDepth, depth) : depth;
  // At 60 degrees this is tan 30, about 0.577: a point 10 deep and 5.77 above the axis gives y =
  // 1, the top edge.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float x = 0.5f + 0.5f * local.x / (d * halfHeight * aspect);
  const float y = 0.5f + 0.5f * local.y / (d * halfHeight);
  return Vec3(x, y, depth);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return Vec3(v.x * static_cast<float>(screenWidth), v.y * static_cast<float>(screenHeight), v.z);
}

bool Camera::IsInSight(const SceneObject& target, float height, float border) const {
  const Vec3 point = target.transform.position() + Vec3(0, height * 0.5f, 0);
  const Vec3 v = WorldToViewportPoint(point);
  // Written as a negation so that a NaN depth is refused too.
  if (!(v.z > 0)) return false;
  if (v.x < -border || v.x > 1 + border || v.y < -border || v.y > 1 + border) return false;
  const Vec3 eye = transform().position();
  const Vec3 toPoint = point - eye;
  const float distance = glm::length(toPoint);
  if (!(distance > 0)) return true;
  return !Physics::Raycast(
      eye, toPoint, distance, nullptr,
      [&](const RaycastHit& hit) {
        // The character's own colliders and whatever is not scenery let the ray through.
        return !Within(hit.collider->object(), target) && IsScenery(*hit.collider);
      },
      RaySolids::WithoutBodies);
}

void Camera::Describe(Reflect<Camera>& r) {
  r.about("The lens the scene is seen through: a perspective camera looking along its object's "
          "forward (+Z), with +X to the right of the picture and +Y up");
  r.field("fieldOfView", &Camera::fieldOfView, "vertical, in degrees");
}

OUTBREAK_COMPONENT(Camera)

}  // namespace outbreak
