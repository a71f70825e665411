/*
 * Puts colliders into a physics world and questions it through the static Physics calls: the
 * nearest hit along a ray, the hits in order, a filtered ray, and the colliders touching a sphere.
 * Expected distances and normals are worked out from the shapes. Several tests change the world
 * between two queries by adding, disabling or moving colliders, and run a step where a moved body
 * has to be taken in. The last two cover colliders that are switched off and component data that
 * cannot be used as given.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace outbreak {
namespace {

class QueriesTest : public PhysicsTest {
 protected:
  // The radius is set in Shape's setup callback, so the ball goes live with its final size.
  SphereCollider& Ball(const std::string& name, Vec3 position, float radius, bool trigger = false) {
    return Shape<SphereCollider>(name, position, trigger,
                                 [&](SphereCollider& b) { b.radius = radius; });
  }
  // A set, so that the tests do not depend on the order of the results. Colliders sharing a name
  // count once, which is why the shapes here have different names.
  static std::set<std::string> Names(const std::vector<Collider*>& colliders) {
    std::set<std::string> names;
    for (Collider* c : colliders) names.insert(c->object().name);
    return names;
  }
};

TEST_F(QueriesTest, RayHitsTheNearestSolidAndPassesThroughTriggers) {
  // Along the ray at y = 1 the zone covers x from 2 to 4, the near box 5 to 7 and the far box 9 to
  // 11.
  Box("Zone", Vec3(3, 1, 0), Vec3(2.0f), true);
  Box("Near", Vec3(6, 1, 0), Vec3(2.0f));
  Box("Far", Vec3(10, 1, 0), Vec3(2.0f));
  struct Case {
    const char* label;
    Vec3 origin, direction;
    float maxDistance;
    const char* expected;  // nullptr: a miss
    float distance;
  };
  // Distances are in world units, whatever the length of the direction: (3, 0, 0) still gives 5.
  // From x = 6, inside the near box, that box is skipped and the far one is met at 9 - 6 = 3. A
  // zero direction is a miss.
  const Case cases[] = {
      {"behind a trigger", Vec3(0, 1, 0), Vec3(1, 0, 0), 100, "Near", 5},
      {"direction of any length", Vec3(0, 1, 0), Vec3(3, 0, 0), 100, "Near", 5},
      {"short of the first solid", Vec3(0, 1, 0), Vec3(1, 0, 0), 4.9f, nullptr, 0},
      {"just reaching it", Vec3(0, 1, 0), Vec3(1, 0, 0), 5.1f, "Near", 5},
      {"away from everything", Vec3(0, 1, 0), Vec3(-1, 0, 0), 100, nullptr, 0},
      {"from inside a solid, the next one", Vec3(6, 1, 0), Vec3(1, 0, 0), 100, "Far", 3},
      {"no direction", Vec3(0, 1, 0), Vec3(0.0f), 100, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, &hit);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->object().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // Holds because the rows that hit run along +X, which also makes the face's normal -X.
    EXPECT_NEAR(hit.point.x, c.origin.x + c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  }

  // The result is ordered from near to far and leaves the trigger out.
  const std::vector<RaycastHit> all = Physics::RaycastAll(Vec3(0, 1, 0), Vec3(1, 0, 0));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->object().name, "Near");
  EXPECT_EQ(all[1].collider->object().name, "Far");
  EXPECT_NEAR(all[1].distance, 9.0f, 1e-3f);
}

TEST_F(QueriesTest, RayMeetsBallsCapsulesTurnedBoxesAndHullsOnTheirSurface) {
  Ball("Ball", Vec3(5, 0, 0), 1);
  Shape<CapsuleCollider>("Post", Vec3(5, 0, 10), false, [](CapsuleCollider& c) {
    c.radius = 0.5f;
    c.height = 3;
  });
  Shape<CapsuleCollider>("Log", Vec3(5, 0, 20), false, [](CapsuleCollider& c) {
    c.radius = 0.5f;
    c.height = 3;
    c.direction = 2;
  });
  BoxCollider& crate = Box("Crate", Vec3(5, 0, 30), Vec3(2.0f));
  // Turned after it went live, unlike the other shapes, so the query has to follow a collider
  // whose transform has changed.
  crate.transform().SetRotation(glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0)));
  Steps(1);  // the crate counts as moved from here on, and is found all the same
  SceneObject& rock = engine.CreateObject("Rock");
  // Kept inactive until the vertices are in, because a live MeshCollider without vertices is
  // reported and takes no part.
  rock.SetActive(false);
  rock.transform.localPosition = Vec3(5, 0, 40);
  rock.AddComponent<MeshCollider>().vertices = {Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1),
                                                Vec3(-1, 1, 1), Vec3(1, 0, 0)};
  rock.SetActive(true);

  // The crate's face is 1 from its centre. Turned by 30 degrees, the ray through the centre meets
  // it 1 / cos 30 = 1.155 before the centre, at a distance of about 3.845.
  const float cos30 = std::cos(glm::radians(30.0f));
  const Vec3 crateFace = crate.transform().rotation() * Vec3(-1, 0, 0);
  struct Case {
    const char* label;
    Vec3 origin, direction;
    const char* expected;  // nullptr: a miss
    float distance;
    Vec3 normal;
  };
  // Off centre by 0.6, the unit ball is met sqrt(1 - 0.36) = 0.8 before its middle, so at 4.2. The
  // post's cap is centred at height 1, so a ray at 1.3 passes 0.3 above that and meets it
  // sqrt(0.25 - 0.09) = 0.4 before the axis, at 4.6. Dividing (-0.4, 0.3) by the radius 0.5 gives
  // the normal (-0.8, 0.6).
  const Case cases[] = {
      {"ball, head on", Vec3(0, 0, 0), Vec3(1, 0, 0), "Ball", 4, Vec3(-1, 0, 0)},
      {"ball, off centre", Vec3(0, 0.6f, 0), Vec3(1, 0, 0), "Ball", 4.2f, Vec3(-0.8f, 0.6f, 0)},
      {"ball, passing over", Vec3(0, 1.01f, 0), Vec3(1, 0, 0), nullptr, 0, Vec3(0.0f)},
      {"from inside the ball", Vec3(5, 0, 0), Vec3(1, 0, 0), nullptr, 0, Vec3(0.0f)},
      {"capsule side", Vec3(0, 0, 10), Vec3(1, 0, 0), "Post", 4.5f, Vec3(-1, 0, 0)},
      {"capsule, down onto its cap", Vec3(5, 5, 10), Vec3(0, -1, 0), "Post", 3.5f, Vec3(0, 1, 0)},
      {"capsule cap, from the side", Vec3(0, 1.3f, 10), Vec3(1, 0, 0), "Post", 4.6f,
       Vec3(-0.8f, 0.6f, 0)},
      {"capsule, over its cap", Vec3(0, 1.51f, 10), Vec3(1, 0, 0), nullptr, 0, Vec3(0.0f)},
      {"capsule along Z, end on", Vec3(5, 0, 25), Vec3(0, 0, -1), "Log", 3.5f, Vec3(0, 0, 1)},
      {"turned box", Vec3(0, 0, 30), Vec3(1, 0, 0), "Crate", 5 - 1 / cos30, crateFace},
      {"hull", Vec3(0, 0, 40), Vec3(1, 0, 0), "Rock", 4, Vec3(-1, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, 100, &hit);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->object().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The directions in the table have length 1, so multiplying by the distance gives the hit
    // point.
    EXPECT_NEAR(glm::distance(hit.point, c.origin + c.direction * c.distance), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
  }
}

TEST_F(QueriesTest, AFilteredRayPassesWhatItTurnsDownAndFindsTheNearestItTakes) {
  Box("Glass", Vec3(3, 1, 0));
  Box("Wall", Vec3(6, 1, 0));
  const auto wallsOnly = [](const RaycastHit& hit) {
    return hit.collider->object().name == "Wall";
  };
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 100, &hit, wallsOnly));
  EXPECT_EQ(hit.collider->object().name, "Wall");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
  // The glass is within reach at 2.5 but is turned down, and the wall's face at 5.5 is beyond the
  // limit of 5.
  EXPECT_FALSE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 5, &hit, wallsOnly))
      << "what it turns down does not count, even within reach";
  EXPECT_FALSE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 100, nullptr,
                                [](const RaycastHit&) { return false; }));

  // A crowd in front of the glass: looked through when the ray leaves bodies out.
  SceneObject& walker = engine.CreateObject("Walker");
  // The walker's body covers x from 1.25 to 1.75, in front of the glass at 2.5.
  walker.transform.localPosition = Vec3(1.5f, 1, 0);
  walker.AddComponent<Rigidbody>().isKinematic = true;
  Box("Walker body", Vec3(0.0f), Vec3(0.5f), false, &walker);
  const auto anything = [](const RaycastHit&) { return true; };
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 100, &hit, anything));
  EXPECT_EQ(hit.collider->object().name, "Walker body");
  // The collider sits on a child while the Rigidbody is on its parent. It still counts as part of
  // a body, and being kinematic does not change that.
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 100, &hit, anything,
                               RaySolids::WithoutBodies));
  EXPECT_EQ(hit.collider->object().name, "Glass");
}

TEST_F(QueriesTest, RaysSeeCollidersThatJoinOrLeaveBetweenTwoRays) {
  const Vec3 from(0, 1, 0), along(1, 0, 0);
  RaycastHit hit;
  BoxCollider& near = Box("Near", Vec3(3, 1, 0));
  Box("Far", Vec3(9, 1, 0));
  ASSERT_TRUE(Physics::Raycast(from, along, 100, &hit));
  EXPECT_EQ(hit.collider, &near);
  // No step is run before the next ray, so a collider that has just joined must be visible at
  // once.
  Box("Nearer", Vec3(2, 1, 0));
  ASSERT_TRUE(Physics::Raycast(from, along, 100, &hit));
  EXPECT_EQ(hit.collider->object().name, "Nearer") << "joined since the last ray";
  // The two nearer boxes leave in different ways, one through its object and one through the
  // component itself. Both have to be gone for the very next ray.
  engine.FindPath("/Nearer")->SetActive(false);
  near.SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(from, along, 100, &hit));
  EXPECT_EQ(hit.collider->object().name, "Far");

  SceneObject& mover = engine.CreateObject("Mover");
  mover.AddComponent<Rigidbody>().isKinematic = true;
  Box("Mover body", Vec3(0.0f), Vec3(1.0f), false, &mover);
  mover.transform.localPosition = Vec3(5, 1, 0);
  // The mover was placed by writing its transform after its collider went live; this step lets the
  // world take in the new position before the ray is cast.
  Steps(1);
  ASSERT_TRUE(Physics::Raycast(from, along, 100, &hit));
  EXPECT_EQ(hit.collider->object().name, "Mover body");
  mover.transform.localPosition = Vec3(5, 10, 0);
  Steps(1);
  ASSERT_TRUE(Physics::Raycast(from, along, 100, &hit));
  EXPECT_EQ(hit.collider->object().name, "Far") << "the body has moved out of the way";
}

TEST_F(QueriesTest, OverlapSphereFindsEveryColliderReachingIntoItTriggersIncluded) {
  // A grenade's reach: 4.5 units around the origin. Balls of radius 0.5.
  Ball("Inside", Vec3(1, 0, 0), 0.5f);
  Ball("At 4.4", Vec3(0, 0, 4.4f), 0.5f);
  Ball("At 4.6, its edge inside", Vec3(-4.6f, 0, 0), 0.5f);
  Box("Zone at 4.6", Vec3(0, 4.6f, 0), Vec3(1.0f), true);
  Ball("At 5.01, its edge a hair outside", Vec3(0, 0, -5.01f), 0.5f);
  Box("Box, its face a hair outside", Vec3(5.01f, 0, 0));
  SceneObject& rock = engine.CreateObject("Hull, its corner a hair outside");
  rock.SetActive(false);
  rock.transform.localPosition = Vec3(0, -4.51f, 0);
  rock.AddComponent<MeshCollider>().vertices = {Vec3(0, 0, 0), Vec3(0, -1, 0), Vec3(1, -1, 0),
                                                Vec3(0, -1, 1)};
  rock.SetActive(true);
  SceneObject& zombie = engine.CreateObject("Zombie");
  zombie.transform.localPosition = Vec3(0, 0, -3);
  zombie.AddComponent<Rigidbody>().useGravity = false;
  Box("Zombie torso", Vec3(0.0f), Vec3(1.0f), false, &zombie);
  Box("Zombie head", Vec3(0, 3, 0), Vec3(0.5f), false, &zombie);  // 4.2 away, edge at ~3.9

  // Two colliders of one body are returned separately, so a caller that wants to act once per
  // zombie has to merge them itself.
  EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0.0f), 4.5f)),
            (std::set<std::string>{"Inside", "At 4.4", "At 4.6, its edge inside", "Zone at 4.6",
                                   "Zombie torso", "Zombie head"}));
  // Filled with eight null entries beforehand, so anything left over from the caller would show.
  std::vector<Collider*> buffer(8, nullptr);
  Physics::OverlapSphere(Vec3(20, 0, 0), 1.0f, buffer);
  EXPECT_TRUE(buffer.empty()) << "the caller's buffer is refilled, not appended to";
}

TEST_F(QueriesTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
  struct Case {
    const char* label;
    // The two actions undo each other, so a row can check that the crate disappears and then comes
    // back.
    std::function<void(BoxCollider&)> takeOut, putBack;
  };
  const Case cases[] = {
      {"collider disabled", [](BoxCollider& b) { b.SetEnabled(false); },
       [](BoxCollider& b) { b.SetEnabled(true); }},
      {"object inactive", [](BoxCollider& b) { b.object().SetActive(false); },
       [](BoxCollider& b) { b.object().SetActive(true); }},
      {"parent inactive", [](BoxCollider& b) { b.object().parent()->SetActive(false); },
       [](BoxCollider& b) { b.object().parent()->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Log::Clear();
    // A kinematic crate standing in a zone: it would raise trigger events, be hit and be found.
    auto& zoneLog = Box("Zone", Vec3(0, 0, 0), Vec3(3.0f), true).object().AddComponent<HookLog>();
    // The crate gets a parent for the row that switches the parent off; the other rows leave the
    // holder alone.
    SceneObject& holder = engine.CreateObject("Holder");
    BoxCollider& crate = Box("Crate", Vec3(0.0f), Vec3(1.0f), false, &holder);
    crate.object().AddComponent<Rigidbody>().isKinematic = true;
    // Taken out before the first step, so the crate has had no chance to raise an event in the
    // zone.
    c.takeOut(crate);
    Steps(3);
    EXPECT_TRUE(zoneLog.lines.empty());
    // The ray does pass through the zone, but that is a trigger and does not stop it.
    EXPECT_FALSE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0)));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0.0f), 1.0f)), (std::set<std::string>{"Zone"}));

    c.putBack(crate);
    Steps(1);
    // One step after its return the crate is reported as entering, just as a newly added one would
    // be.
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"enter Crate"}));
    EXPECT_TRUE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0)));
    // The rows share one engine, so zone and crate are removed and a step is run before the next
    // row builds its own. The zone is reached through its log, which goes away with it.
    engine.Remove(zoneLog.object());
    engine.Remove(holder);
    Steps(1);
  }
}

TEST_F(QueriesTest, ColliderDataThatCannotBeUsedIsReportedAndHandledQuietly) {
  SceneObject& rock = engine.CreateObject("Rock");
  // Added to a live object with its vertex list still empty, so the message is expected without a
  // step.
  rock.AddComponent<MeshCollider>();
  EXPECT_TRUE(Logged("physics: /Rock's MeshCollider has no vertices; it takes no part"));
  EXPECT_TRUE(Physics::OverlapSphere(Vec3(0.0f), 1.0f).empty());

  SceneObject& post = engine.CreateObject("Post");
  post.transform.localPosition = Vec3(10, 0, 0);
  auto& capsule = post.AddComponent<CapsuleCollider>();
  capsule.direction = 7;
  capsule.height = 4;
  Steps(1);
  EXPECT_TRUE(
      Logged("physics: /Post's CapsuleCollider direction 7 is not 0, 1 or 2; it stands along Y"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(10, 5, 0), Vec3(0, -1, 0), 10, &hit));
  // Standing along Y with height 4, the capsule has its top 2 above its middle. Lying on its side,
  // it would be met at the height of its radius.
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

  SceneObject& feather = Box("Feather", Vec3(-10, 5, 0)).object();
  feather.AddComponent<Rigidbody>().mass = 0;
  RunFor(0.5);
  EXPECT_TRUE(Logged("physics: /Feather's Rigidbody mass 0 is too small; it weighs 0.001"));
  // Half a second of free fall from 5 is about 1.2 units, to roughly 3.8. A mass of zero taken
  // literally could leave it hanging.
  EXPECT_LT(feather.transform.position().y, 4.0f) << "it still falls";
}

}  // namespace
}  // namespace outbreak
