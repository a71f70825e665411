/*
 * Runs small scenes of boxes and crates and checks how rigid bodies answer pushes, gravity, moved
 * transforms, pausing, sleep, pooling and colliders on child objects. A test sets up its bodies,
 * lets the engine run for some steps, frames or seconds, then reads back positions, velocities,
 * ray hits or a hook log. Cases looped over in one test share a world, so each must be removed or
 * placed apart from the next.
 */
#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace outbreak {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  // Returns the body, not the box, for the caller to adjust before the first step. The box is one
  // unit wide, so at rest on a floor with its top at y = 0 its centre is at 0.5.
  Rigidbody& Crate(Vec3 position, float mass = 1.0f) {
    auto& body = Box("Crate", position).object().AddComponent<Rigidbody>();
    body.mass = mass;
    return body;
  }
};

// Force acts over the step: 10 / 2 * 0.02 = 0.1, with nothing to see before it. Impulse is divided
// by the mass alone, 10 / 2 = 5, and shows at once.
TEST_F(RigidbodyTest, ForcesChangeTheVelocityByTheirMode) {
  struct Case {
    const char* label;
    ForceMode mode;
    bool kinematic;
    float atOnce, afterAStep;  // velocity along X
  };
  // 10 units of push on a body of mass 2; a step is 0.02 s.
  const Case cases[] = {
      {"force, spread over the step", ForceMode::Force, false, 0.0f, 0.1f},
      {"impulse", ForceMode::Impulse, false, 5.0f, 5.0f},
      {"velocity change, whatever the mass", ForceMode::VelocityChange, false, 10.0f, 10.0f},
      {"kinematic bodies ignore it", ForceMode::Impulse, true, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Rigidbody& body = Crate(Vec3(0.0f), 2.0f);
    body.useGravity = false;
    body.isKinematic = c.kinematic;
    Steps(1);
    body.AddForce(Vec3(10, 0, 0), c.mode);
    EXPECT_NEAR(body.velocity().x, c.atOnce, 1e-4f);
    Steps(1);
    EXPECT_NEAR(body.velocity().x, c.afterAStep, 1e-4f);
    engine.Remove(body.object());
  }
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyMovesItThere) {
  Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  Rigidbody& body = Crate(Vec3(0, 0.6f, 0));
  RunFor(3.0);  // at rest on the floor, and asleep
  body.transform().SetPosition(Vec3(2, 5, 0));
  Steps(1);
  const Vec3 p = body.transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  // Below 5 shows that the move woke the body, above 4.9 that it has fallen for just one step from
  // its new height.
  EXPECT_LT(p.y, 5.0f);
  EXPECT_GT(p.y, 4.9f);
  RunFor(2.0);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.05f) << "fell back down from there";
}

TEST_F(RigidbodyTest, FrozenRotationKeepsABodyUprightOnASlope) {
  struct Case {
    const char* label;
    bool frozen;
  };
  const Case cases[] = {{"free", false}, {"frozen", true}};
  float z = 0;
  std::vector<Rigidbody*> bodies;
  for (const Case& c : cases) {
    BoxCollider& slope = Box("Slope", Vec3(0, 0, z), Vec3(6, 1, 4));
    slope.transform().localRotation = EulerDegrees(Vec3(0, 0, 30));
    Rigidbody& body = Crate(Vec3(0, 2, z));
    body.freezeRotation = c.frozen;
    bodies.push_back(&body);
    z += 10;
  }
  RunFor(1.5);
  // The absolute dot product of two rotations is the cosine of half the angle between them. Lying
  // on the 30 degree slope gives cos 15 = 0.966, under the limit of 0.99.
  const float upright = std::abs(glm::dot(bodies[0]->transform().rotation(), IdentityRotation()));
  EXPECT_LT(upright, 0.99f) << "a free box tips over to lie on the slope";
  EXPECT_GT(std::abs(glm::dot(bodies[1]->transform().rotation(), IdentityRotation())), 0.9999f);
}

TEST_F(RigidbodyTest, NothingFallsWhileTheGameIsPaused) {
  Rigidbody& body = Crate(Vec3(0, 3, 0));
  engine.time().timeScale = kPausedTimeScale;
  Frames(600);
  EXPECT_EQ(body.transform().position(), Vec3(0, 3, 0));
  EXPECT_EQ(body.velocity(), Vec3(0.0f));
  engine.time().timeScale = 1;
  RunFor(0.5);
  EXPECT_LT(body.transform().position().y, 2.0f);
}

TEST_F(RigidbodyTest, ABodyAsleepOnAFloorFallsWhenTheFloorGoes) {
  BoxCollider& floor = Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  Rigidbody& body = Crate(Vec3(0, 0.6f, 0));
  RunFor(4.0);
  // Without this check, a crate that had never landed would pass the last one too.
  ASSERT_NEAR(body.transform().position().y, 0.5f, 0.05f);
  floor.SetEnabled(false);
  RunFor(1.0);
  EXPECT_LT(body.transform().position().y, -2.0f);
}

TEST_F(RigidbodyTest, ABodyThatLeavesTheWorldComesBackAtRest) {
  Rigidbody& body = Crate(Vec3(0, 10, 0));
  RunFor(0.5);
  ASSERT_LT(body.velocity().y, -4.0f);
  body.object().SetActive(false);  // back to the pool
  EXPECT_EQ(body.velocity(), Vec3(0.0f));
  body.transform().SetPosition(Vec3(0, 10, 0));
  body.object().SetActive(true);
  EXPECT_EQ(body.velocity(), Vec3(0.0f));
  Steps(1);
  // A kept speed of over 4 would have dropped the body by more than 4 * 0.02 = 0.08 in this step,
  // to below 9.92.
  EXPECT_GT(body.transform().position().y, 9.99f);
}

TEST_F(RigidbodyTest, CollidersBelowABodyMoveWithItAndAreHitOneByOne) {
  auto& floorLog =
      Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10)).object().AddComponent<HookLog>();
  SceneObject& zombie = engine.CreateObject("Zombie");
  zombie.transform.localPosition = Vec3(0, 3, 0);
  zombie.AddComponent<Rigidbody>().freezeRotation = true;
  BoxCollider& torso = Box("Torso", Vec3(0, 0.5f, 0), Vec3(1.0f), false, &zombie);
  BoxCollider& head = Box("Head", Vec3(0, 1.25f, 0), Vec3(0.5f), false, &zombie);

  RunFor(2.0);
  EXPECT_NEAR(zombie.transform.position().y, 0.0f, 0.05f);
  EXPECT_EQ(floorLog.lines, (std::vector<std::string>{"collide Torso"}));
  RaycastHit hit;
  // The head spans y 1.0 to 1.5 and the torso ends at 1.0, so a ray at 1.25 can meet only the
  // head, whose near face is at x = -0.25.
  ASSERT_TRUE(Physics::Raycast(Vec3(-5, 1.25f, 0), Vec3(1, 0, 0), 20, &hit));
  EXPECT_EQ(hit.collider, &head);
  EXPECT_NEAR(hit.point.x, -0.25f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(Vec3(-5, 0.5f, 0), Vec3(1, 0, 0), 20, &hit));
  EXPECT_EQ(hit.collider, &torso);
}

}  // namespace
}  // namespace outbreak
