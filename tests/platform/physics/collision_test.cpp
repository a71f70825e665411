/*
 * Drops bodies onto a floor and checks the collision hooks that follow, as recorded by HookLog
 * components. The first test compares the two reports of one impact, which mirror each other. The
 * second changes the body and its collider from inside the hook, as a landing pickup does, and
 * then moves a player into it to see that it now behaves as a trigger.
 */
#include <algorithm>

#include "platform/physics/sphere_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace outbreak {
namespace {

class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, BodyFallingOntoTheFloorRaisesOneCollisionOnEachSide) {
  BoxCollider& floor = Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  floor.object().tag = "Floor";
  auto& floorLog = floor.object().AddComponent<HookLog>();
  BoxCollider& crate = Box("Crate", Vec3(0, 3, 0));
  crate.object().AddComponent<Rigidbody>();
  auto& crateLog = crate.object().AddComponent<HookLog>();

  // The fall takes about 0.7 seconds. The rest of the time the crate lies on the floor, which must
  // not raise further collisions.
  RunFor(3.0);

  EXPECT_EQ(crateLog.lines, (std::vector<std::string>{"collide Floor"}));
  EXPECT_EQ(floorLog.lines, (std::vector<std::string>{"collide Crate"}));
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "rests on the floor";

  // It fell 2.5 units: about 7 units a second when it struck.
  const Collision& onCrate = crateLog.collisions.at(0);
  EXPECT_EQ(onCrate.collider, &floor);
  EXPECT_TRUE(onCrate.object->CompareTag("Floor"));
  // The normal points towards the object that receives the hook: up for the crate, down for the
  // floor.
  EXPECT_GT(onCrate.normal.y, 0.99f);
  // The velocity is the other side's minus the receiver's own. The crate falls at -7 and the floor
  // is still, so the crate sees 0 - (-7) = 7 and the floor sees -7.
  EXPECT_NEAR(onCrate.relativeVelocity.y, 7.0f, 0.5f);
  EXPECT_NEAR(onCrate.point.y, 0.0f, 0.1f);
  const Collision& onFloor = floorLog.collisions.at(0);
  EXPECT_EQ(onFloor.collider, &crate);
  EXPECT_LT(onFloor.normal.y, -0.99f);
  EXPECT_NEAR(onFloor.relativeVelocity.y, -7.0f, 0.5f);
}

// What a dropped pickup does: on touching the floor it turns into a resting, collectable trigger.
class Landing : public Component {
 public:
  // Expects a Rigidbody and a SphereCollider on the same object, as both are used without a null
  // check.
  void OnCollisionEnter(Collision& collision) override {
    if (!collision.object->CompareTag("Floor")) return;
    auto* body = object().GetComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    object().GetComponent<SphereCollider>()->isTrigger = true;
  }
};

TEST_F(CollisionTest, EditsMadeInAHookTakeEffectAtTheNextStep) {
  Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10)).object().tag = "Floor";
  SceneObject& pickup = engine.CreateObject("Pickup");
  pickup.transform.localPosition = Vec3(0, 2, 0);
  pickup.AddComponent<SphereCollider>().radius = 0.25f;
  pickup.AddComponent<Rigidbody>();
  pickup.AddComponent<Landing>();
  auto& pickupLog = pickup.AddComponent<HookLog>();

  RunFor(2.0);
  const Vec3 landed = pickup.transform.position();
  EXPECT_NEAR(landed.y, 0.25f, 0.1f) << "on the floor, give or take the last step's sinking in";
  RunFor(2.0);
  // Exact equality, since even slow sinking or drifting would show that the body is still being
  // simulated.
  EXPECT_EQ(pickup.transform.position(), landed) << "a kinematic body stays where it was put";

  SceneObject& player = Box("Player", Vec3(3, 0.5f, 0)).object();
  player.AddComponent<Rigidbody>().isKinematic = true;
  // The player spends two steps clear of the pickup, so the trigger event can only come from the
  // move that follows.
  Steps(2);
  // The unit box now covers x from 0 to 1 and so reaches into the pickup's ball around x = 0.
  player.transform.SetPosition(Vec3(0.5f, 0.5f, 0));
  Steps(2);
  EXPECT_EQ(std::count(pickupLog.lines.begin(), pickupLog.lines.end(), "enter Player"), 1);
  // The pickup still touches the floor, but as a trigger it must not report that collision a
  // second time.
  EXPECT_EQ(std::count(pickupLog.lines.begin(), pickupLog.lines.end(), "collide Floor"), 1);
}

}  // namespace
}  // namespace outbreak
