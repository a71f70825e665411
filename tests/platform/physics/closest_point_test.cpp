/*
 * Asks colliders of four shapes for the point of their volume closest to a given one and compares
 * it with a value worked out by hand. Place creates an object with the wanted position, rotation
 * and scale, the collider is added and filled in, and ClosestPoint is called straight away without
 * running a frame. Points outside land on the surface, and points inside come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// Closest points are pure geometry from the object's transform: no world needs to run.
class ClosestPointTest : public LaunchFixture {
 protected:
  // The object has no parent, so these local values are its world transform as well.
  SceneObject& Place(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f)) {
    SceneObject& o = engine.CreateObject("shape");
    o.transform.localPosition = position;
    o.transform.localRotation = EulerDegrees(eulerDegrees);
    o.transform.localScale = scale;
    return o;
  }
};

// Compares axis by axis within 1e-4, as rotation and scale bring rounding; the label tells which
// case failed.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

TEST_F(ClosestPointTest, BoxClampsToItsFacesEdgesAndCornersAndKeepsPointsInside) {
  struct Case {
    const char* label;
    Vec3 euler, scale, center, point, expected;
  };
  // The box is 2 wide, so its half size is 1 before scaling. Scaled by 2 along X, its face is at
  // 10 + 2 = 12. Scaled by 3 along Z and turned 90 degrees about Y, the long side lies along X and
  // reaches 10 + 3 = 13. With scale 2 the centre offset doubles too, so the top is at 2 + 2 = 4.
  const Case cases[] = {
      {"face", Vec3(0), Vec3(1), Vec3(0), Vec3(5, 0.5f, 0), Vec3(9, 0.5f, 0)},
      {"corner", Vec3(0), Vec3(1), Vec3(0), Vec3(20, 3, -3), Vec3(11, 1, -1)},
      {"inside", Vec3(0), Vec3(1), Vec3(0), Vec3(10.5f, 0.2f, 0.3f), Vec3(10.5f, 0.2f, 0.3f)},
      {"scaled", Vec3(0), Vec3(2, 1, 1), Vec3(0), Vec3(20, 0, 0), Vec3(12, 0, 0)},
      {"turned 90 about Y", Vec3(0, 90, 0), Vec3(1, 1, 3), Vec3(0), Vec3(20, 0, 0), Vec3(13, 0, 0)},
      {"offset center", Vec3(0), Vec3(2), Vec3(0, 1, 0), Vec3(10, 10, 0), Vec3(10, 4, 0)},
  };
  for (const Case& c : cases) {
    // Size and centre are set after the component was added, so the answer has to come from the
    // current fields.
    auto& box = Place(Vec3(10, 0, 0), c.euler, c.scale).AddComponent<BoxCollider>();
    box.size = Vec3(2.0f);
    box.center = c.center;
    ExpectNear(box.ClosestPoint(c.point), c.expected, c.label);
  }
}

TEST_F(ClosestPointTest, SphereAndCapsuleAnswerOnTheirRoundSurfaces) {
  auto& sphere = Place(Vec3(0, 0, 0), Vec3(0), Vec3(1, 3, 1)).AddComponent<SphereCollider>();
  sphere.radius = 0.5f;  // the largest scale, 3, makes it 1.5 across every axis
  ExpectNear(sphere.ClosestPoint(Vec3(4, 0, 0)), Vec3(1.5f, 0, 0), "sphere, stretched");
  ExpectNear(sphere.ClosestPoint(Vec3(0.5f, 0.5f, 0)), Vec3(0.5f, 0.5f, 0), "sphere, inside");

  // direction is the axis the capsule stands along: 0 for X, 1 for Y, 2 for Z.
  struct Case {
    const char* label;
    int direction;
    Vec3 euler, point, expected;
  };
  // Radius 0.5, height 3: cap centres 1 from the middle along the axis.
  const Case cases[] = {
      {"beside the middle", 1, Vec3(0), Vec3(3, 0.5f, 0), Vec3(0.5f, 0.5f, 0)},
      {"above the top cap", 1, Vec3(0), Vec3(0, 5, 0), Vec3(0, 1.5f, 0)},
      {"along X", 0, Vec3(0), Vec3(-5, 0, 0), Vec3(-1.5f, 0, 0)},
      {"along Z, turned onto X", 2, Vec3(0, 90, 0), Vec3(5, 0, 0), Vec3(1.5f, 0, 0)},
      {"inside", 1, Vec3(0), Vec3(0.1f, 1.2f, 0), Vec3(0.1f, 1.2f, 0)},
  };
  // A tip is at 1 + 0.5 = 1.5 from the middle. The inside point (0.1, 1.2) is above the cap's
  // centre at height 1, but only about 0.22 from it, so the round cap still holds it.
  for (const Case& c : cases) {
    auto& capsule = Place(Vec3(0), c.euler).AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3.0f;
    capsule.direction = c.direction;
    ExpectNear(capsule.ClosestPoint(c.point), c.expected, c.label);
  }
}

// For the slanted face, (3, 8, 3) is (3, 3, 3) from the object. The sum 9 exceeds 2 by 7, so 7/3
// comes off each axis and leaves 2/3.
TEST_F(ClosestPointTest, ConvexHullAnswersOnItsFacesAndKeepsPointsInside) {
  auto& hull = Place(Vec3(0, 5, 0), Vec3(0), Vec3(2)).AddComponent<MeshCollider>();
  // A unit tetrahedron: the corner at the origin and one along each axis, doubled by the scale.
  hull.vertices = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  ExpectNear(hull.ClosestPoint(Vec3(-3, 5, 0)), Vec3(0, 5, 0), "at the corner");
  // Straight up from (1, 3, 1) the bottom face is met at y = 5, right on its edge x + z = 2.
  ExpectNear(hull.ClosestPoint(Vec3(1, 3, 1)), Vec3(1, 5, 1), "under the bottom face");
  ExpectNear(hull.ClosestPoint(Vec3(0.2f, 5.2f, 0.2f)), Vec3(0.2f, 5.2f, 0.2f), "inside");
  // The slanted face x + y + z = 2 (after scale), seen from far out along its normal.
  ExpectNear(hull.ClosestPoint(Vec3(3, 8, 3)), Vec3(2.0f / 3, 5 + 2.0f / 3, 2.0f / 3),
             "slanted face");

  // The hull has answered several times by now, so emptying the list also shows that no earlier
  // shape is kept.
  hull.vertices.clear();
  ExpectNear(hull.ClosestPoint(Vec3(9, 9, 9)), Vec3(0, 5, 0), "no vertices: its own position");
}

}  // namespace
}  // namespace outbreak
