/*
 * Checks that a transform's world position, direction and version stay right when an ancestor
 * moves, turns, grows or is swapped for another. One chain of Root, Arm and Hand is changed step
 * by step, and each expected value builds on the steps before it, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class TransformTest : public LaunchFixture {};

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0, 1e-5f) << what;
}

// World values kept between reads follow every kind of change made anywhere up the chain.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeUpTheChain) {
  SceneObject& root = engine.CreateObject("Root");
  SceneObject& arm = engine.CreateObject("Arm", &root);
  SceneObject& hand = engine.CreateObject("Hand", &arm);
  arm.transform.localPosition = Vec3(1, 0, 0);
  hand.transform.localPosition = Vec3(0, 1, 0);
  ExpectNear(hand.transform.position(), Vec3(1, 1, 0), "at first");
  // Read after position() has brought the world values up to date; reading again without a change
  // must give the same number.
  const uint64_t first = hand.transform.version();
  EXPECT_EQ(hand.transform.version(), first) << "nothing changed";

  root.transform.localPosition = Vec3(0, 0, 5);
  ExpectNear(hand.transform.position(), Vec3(1, 1, 5), "the root moved");
  EXPECT_NE(hand.transform.version(), first);

  // A quarter turn about Z takes the offset (1, 1) from the root to (-1, 1); the root's own z of 5
  // stays.
  root.transform.localRotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
  ExpectNear(hand.transform.position(), Vec3(-1, 1, 5), "the root turned");
  ExpectNear(hand.transform.up(), Vec3(-1, 0, 0), "and the hand with it");

  // The hand's offset of (0, 1) doubles to (0, 2), which makes (1, 2) with the arm's and (-2, 1)
  // once turned.
  arm.transform.localScale = Vec3(2.0f);
  ExpectNear(hand.transform.position(), Vec3(-2, 1, 5), "the arm grew");
  hand.transform.SetPosition(Vec3(0, 0, 0));
  ExpectNear(hand.transform.position(), Vec3(0.0f), "placed in the world");

  SceneObject& other = engine.CreateObject("Other");
  other.transform.localPosition = Vec3(10, 0, 0);
  hand.SetParent(&other, false);
  // Compared with the hand's present local position instead of fixed numbers, so this holds only
  // if the world value was worked out anew from the new parent.
  ExpectNear(hand.transform.position(),
             other.transform.TransformPoint(hand.transform.localPosition), "under another parent");
  hand.SetParent(nullptr, false);
  ExpectNear(hand.transform.position(), hand.transform.localPosition, "a root of its own");
}

}  // namespace
}  // namespace outbreak
