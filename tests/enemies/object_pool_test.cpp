/*
 * Checks the pool that lends out scene objects by template name. Its lists are filled with
 * inactive copies under a container, GetObjectForType takes the oldest free one and activates it,
 * and PoolObject switches it off and puts it at the back of its list. The lists are read only
 * after a first frame, so each test makes its pool and runs one before asking for anything. A
 * shared start counter shows when copies begin their lives.
 */
#include "enemies/object_pool.h"

#include "platform/kit/character_body.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

// Counts its start steps: a pooled copy must start on its first hand-out only.
class StartCounter : public Component {
 public:
  // Shared by all copies and compared with absolute numbers, so it has to be zero when a test
  // begins; ResetClassState puts it there.
  static int starts;
  void OnStart() override { ++starts; }
  static void Describe(Reflect<StartCounter>&) {}
  static void ResetClassState() { starts = 0; }
};
int StartCounter::starts = 0;
OUTBREAK_COMPONENT(StartCounter)

class ObjectPoolTest : public EnemiesFixture {
 protected:
  SceneObject& Plain(const std::string& name) {
    SceneObject& t = engine.CreateDetached(name);
    t.AddComponent<StartCounter>();
    engine.AddTemplate(name, t);
    return t;
  }
};

TEST_F(ObjectPoolTest, BuffersEachTemplateByItsEntryOrTheDefaultUnderTheContainer) {
  // Sizes pair with templates by index: Zombie gets its 5, Coin has no entry and falls back to 3,
  // which makes the 8 children counted below.
  ObjectPool& pool = Pool({&Plain("Zombie"), &Plain("Coin")}, {5});
  Frames(1);
  ASSERT_EQ(ObjectPool::instance, &pool);
  ASSERT_EQ(pool.pooledObjects.size(), 2u);
  EXPECT_EQ(pool.pooledObjects[0].size(), 5u);
  EXPECT_EQ(pool.pooledObjects[1].size(), 3u);
  SceneObject* container = engine.FindPath("/ObjectPool");
  ASSERT_TRUE(container);
  EXPECT_EQ(pool.containerObject, container);
  EXPECT_EQ(container->childCount(), 8u);
  for (const auto& copy : pool.pooledObjects[0]) {
    EXPECT_EQ(copy->name, "Zombie");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), container);
  }
  // An inactive copy does not run its start step, so filling the lists costs no starts.
  EXPECT_EQ(StartCounter::starts, 0);
}

TEST_F(ObjectPoolTest, HandsOutOldestFirstPlacedAndActiveAndTakesBackInOrder) {
  ObjectPool& pool = Pool({&Plain("Zombie")}, {3});
  Frames(1);
  // Plain pointers in list order, taken before the first hand-out, because a copy leaves the list
  // when it goes out.
  std::vector<SceneObject*> made;
  for (auto& copy : pool.pooledObjects[0]) made.push_back(copy.get());

  SceneObject* first = pool.GetObjectForType("Zombie", true, Vec3(1, 2, 3));
  ASSERT_EQ(first, made[0]);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->transform.position(), Vec3(1, 2, 3));
  SceneObject& spot = engine.CreateObject("Spot");
  spot.transform.localPosition = Vec3(4, 0, 4);
  spot.transform.SetRotation(YawRotation(90));
  // Given a transform, the pool copies its rotation as well as its position; the yaw of 90 is read
  // back from the forward vector.
  SceneObject* second = pool.GetObjectForType("Zombie", true, spot.transform);
  ASSERT_EQ(second, made[1]);
  EXPECT_EQ(second->transform.position(), Vec3(4, 0, 4));
  EXPECT_NEAR(YawOf(second->transform.forward()), 90, 0.01);
  Frames(1);
  // Two of the three copies are out, hence two starts.
  EXPECT_EQ(StartCounter::starts, 2);

  // The third copy never left, so after these returns the list reads made[2], second, first, and
  // that is the order in which they go out below.
  pool.PoolObject(second);
  pool.PoolObject(first);
  // Taken back twice, it would be handed to two owners.
  pool.PoolObject(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->parent(), pool.containerObject.get());
  // Three entries, not four: the repeated return added nothing.
  ASSERT_EQ(pool.pooledObjects[0].size(), 3u);
  EXPECT_EQ(pool.GetObjectForType("Zombie", true), made[2]);
  EXPECT_EQ(pool.GetObjectForType("Zombie", true), second);
  EXPECT_EQ(pool.GetObjectForType("Zombie", true), first);
  Frames(1);
  EXPECT_EQ(StartCounter::starts, 3) << "a copy's start step runs once, on its first hand-out";
}

TEST_F(ObjectPoolTest, AnEmptyListGivesNothingOrACopyThePoolNeverTakesBack) {
  ObjectPool& pool = Pool({&Plain("Zombie")}, {1});
  Frames(1);
  ASSERT_TRUE(pool.GetObjectForType("Zombie", true));
  // With true only a pooled copy will do, so null comes back while the single one is out.
  EXPECT_EQ(pool.GetObjectForType("Zombie", true), nullptr);
  EXPECT_EQ(pool.GetObjectForType("Mutant", false), nullptr) << "no such template";

  // With false an empty list yields a fresh copy, active and placed like a pooled one.
  SceneObject* extra = pool.GetObjectForType("Zombie", false, Vec3(2, 0, 0));
  ASSERT_TRUE(extra);
  EXPECT_TRUE(extra->activeInHierarchy());
  EXPECT_NE(extra->name, "Zombie");
  pool.PoolObject(extra);
  EXPECT_TRUE(extra->activeSelf()) << "named apart from its template, it is left as it is";
  EXPECT_TRUE(pool.pooledObjects[0].empty());
}

TEST_F(ObjectPoolTest, ACopyRemovedFromTheSceneIsNeverHandedOutAgain) {
  ObjectPool& pool = Pool({&Plain("Zombie")}, {2});
  Frames(1);
  SceneObject* out = pool.GetObjectForType("Zombie", true);
  engine.Remove(*out);
  pool.PoolObject(out);  // the same frame: on its way out, it must not come back
  Frames(1);
  SceneObject* left = pool.GetObjectForType("Zombie", true);
  ASSERT_TRUE(left);
  // Of the two copies one was removed and the other is out, so nothing is left to give.
  EXPECT_EQ(pool.GetObjectForType("Zombie", true), nullptr);
  // Removed while free, it leaves an empty entry that is skipped.
  pool.PoolObject(left);
  engine.Remove(*left);
  Frames(1);
  EXPECT_EQ(pool.GetObjectForType("Zombie", true), nullptr);
}

}  // namespace
}  // namespace outbreak
