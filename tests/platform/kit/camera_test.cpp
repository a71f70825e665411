#include <cmath>

#include "platform/kit/camera.h"
#include "tests/platform/kit/combat_fixture.h"

namespace outbreak {
namespace {

class CameraTest : public CombatFixture {
 protected:
  // A camera 1 m up at the origin looking along +Z.
  Camera& MakeCamera(float fov = 60) {
    SceneObject& o = engine.CreateObject("Camera");
    o.transform.localPosition = Vec3(0, 1, 0);
    Camera& camera = o.AddComponent<Camera>();
    camera.fieldOfView = fov;
    return camera;
  }
};

TEST_F(CameraTest, ProjectsPointsOntoThePictureWithTheirDepth) {
  Camera& camera = MakeCamera(90);  // the picture's top edge is 45 degrees up
  const float aspect = 1280.0f / 720.0f;
  struct Case {
    Vec3 world;
    Vec3 viewport;
  } cases[] = {
      {{0, 1, 10}, {0.5f, 0.5f, 10}},
      {{0, 11, 10}, {0.5f, 1, 10}},           // top edge
      {{10 * aspect, 1, 10}, {1, 0.5f, 10}},  // right edge
      {{-10 * aspect, -9, 10}, {0, 0, 10}},   // bottom-left corner
      // Behind the camera a point comes out turned through the centre: up and right show as
      // down and left.
      {{5 * aspect, 6, -5}, {0, 0, -5}},
  };
  for (const Case& c : cases) {
    const Vec3 v = camera.WorldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-4) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(v.y, c.viewport.y, 1e-4) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(v.z, c.viewport.z, 1e-4);
  }
  const Vec3 s = camera.WorldToScreenPoint(Vec3(0, 11, 10));
  EXPECT_NEAR(s.x, 640, 1e-2);
  EXPECT_NEAR(s.y, 720, 1e-2);
  // A point in the camera's own plane lands far off the picture, not at infinity.
  const Vec3 side = camera.WorldToViewportPoint(Vec3(1, 1, 0));
  EXPECT_TRUE(std::isfinite(side.x));
  EXPECT_GT(side.x, 1);
}

TEST_F(CameraTest, TurnedCameraProjectsAlongItsOwnView) {
  Camera& camera = MakeCamera();
  camera.transform().SetEulerAngles(Vec3(0, 90, 0));  // looking along +X
  const Vec3 v = camera.WorldToViewportPoint(Vec3(10, 1, 0));
  EXPECT_NEAR(v.x, 0.5f, 1e-4);
  EXPECT_NEAR(v.z, 10, 1e-4);
  EXPECT_LT(camera.WorldToViewportPoint(Vec3(10, 1, 3)).x, 0.5f) << "+Z is to its left";
}

TEST_F(CameraTest, SightNeedsTheCharacterInFrontInsideThePictureAndNoSceneryBetween) {
  Camera& camera = MakeCamera();
  SceneObject& seen = Character("Seen", Vec3(0, 0, 10), 1);
  SceneObject& walled = Character("Walled", Vec3(4, 0, 10), 1);
  Wall(Vec3(3, 0, 5), Vec3(3, 3, 0.5f));
  SceneObject& behind = Character("Behind", Vec3(0, 0, -10), 1);
  SceneObject& aside = Character("Aside", Vec3(40, 0, 10), 1);
  SceneObject& shielded = Character("Shielded", Vec3(-2, 0, 20), 1);
  Character("Shield", Vec3(-1, 0, 10), 1);  // another character does not hide it
  Open();
  Frames(2);
  EXPECT_TRUE(camera.IsInSight(seen, 2, -0.01f));
  EXPECT_FALSE(camera.IsInSight(walled, 2, -0.01f));
  EXPECT_FALSE(camera.IsInSight(behind, 2, -0.01f));
  EXPECT_FALSE(camera.IsInSight(aside, 2, -0.01f));
  EXPECT_TRUE(camera.IsInSight(shielded, 2, -0.01f));
}

}  // namespace
}  // namespace outbreak
