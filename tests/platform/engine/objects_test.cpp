/*
 * Exercises the object model: messages, copies of templates, references that empty after removal,
 * look-ups by component, class, tag and path, class-wide state across launches, and seeded random
 * numbers. The small components here describe their fields and calls through Reflect, which is
 * what Copy and Send work from. Changes of tag, activation and parent show at once in the
 * look-ups, while Remove waits for the end of a frame, so tests run one before they expect an
 * object to be gone.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/reflect.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// Message argument made of several values, to show that Send can hand a whole struct to a
// receiver.
struct HitRecord {
  float damage = 0;
  std::string zone;
};

// Has one reference of each sort a copy must treat differently, plus a counter that Describe
// leaves out.
class Target : public Component {
 public:
  float health = 100;
  Ref<SceneObject> head;       // inside the template: must follow the copy
  Ref<SceneObject> spawnArea;  // outside it: must stay
  Ref<Target> partner;
  int hitsTaken = 0;  // run-time state: not copied

  void OnHit(HitRecord hit) {
    health -= hit.damage;
    ++hitsTaken;
  }
  void Heal(float amount) { health += amount; }
  void Ping() { ++hitsTaken; }
  // Fields named here are carried into copies, and calls named here can be reached through Send by
  // that name. hitsTaken is absent, so it starts at 0 in a copy whatever the original holds.
  static void Describe(Reflect<Target>& r) {
    r.field("health", &Target::health);
    r.field("head", &Target::head);
    r.field("spawnArea", &Target::spawnArea);
    r.field("partner", &Target::partner);
    r.call("OnHit", &Target::OnHit);
    r.call("Heal", &Target::Heal);
    r.call("Ping", &Target::Ping);
  }
};

// Adds nothing of its own. Naming Target as its base lets the class look-up tests check that a
// search for Target also finds subclasses.
class ArmouredTarget : public Target {
 public:
  static void Describe(Reflect<ArmouredTarget>& r) { r.base<Target>(); }
};

// Keeps static state that would otherwise leak from one launch into the next. ResetClassState
// empties the instance but counts up launches, so a test can tell that it ran.
class Singleton : public Component {
 public:
  static Singleton* instance;
  static int launches;
  void OnCreate() override { instance = this; }
  static void ResetClassState() {
    instance = nullptr;
    ++launches;
  }
};
Singleton* Singleton::instance = nullptr;
int Singleton::launches = 0;
OUTBREAK_COMPONENT(Singleton)

using ObjectsTest = LaunchFixture;

TEST_F(ObjectsTest, MessagesReachEveryReceiverAndNeedNone) {
  SceneObject& o = engine.CreateObject("zombie");
  Target& a = o.AddComponent<Target>();
  Target& b = o.AddComponent<Target>();
  // The result is the number of receivers, here both Target components on the object. Each goes
  // from 100 to 70, and the Heal below brings them to 75.
  EXPECT_EQ(o.Send("OnHit", HitRecord{30, "head"}), 2);
  EXPECT_FLOAT_EQ(a.health, 70);
  EXPECT_FLOAT_EQ(b.health, 70);
  EXPECT_EQ(o.Send("Heal", 5.0f), 2);
  EXPECT_FLOAT_EQ(a.health, 75);
  // A message without a receiver is no error; it just counts 0.
  EXPECT_EQ(o.Send("NobodyListens"), 0);
  o.SetActive(false);
  EXPECT_EQ(o.Send("Ping"), 0) << "inactive objects receive no messages";
}

TEST_F(ObjectsTest, TemplateCopyRepointsInternalReferences) {
  SceneObject& area = engine.CreateObject("area");
  SceneObject& tmpl = engine.CreateDetached("Zombie");
  SceneObject& head = engine.CreateObject("Head", &tmpl);
  head.tag = "HeadShot";
  Target& body = tmpl.AddComponent<Target>();
  Target& headTarget = head.AddComponent<Target>();
  body.health = 250;
  body.head = Ref<SceneObject>(&head);
  body.spawnArea = Ref<SceneObject>(&area);
  body.partner = Ref<Target>(&headTarget);
  // Differs from the initial 0, so the check on the copy can tell a fresh counter from a copied
  // one.
  body.hitsTaken = 9;
  EXPECT_FALSE(head.activeInHierarchy()) << "templates are outside the scene";

  SceneObject& copy = engine.Copy(tmpl, Vec3(1, 2, 3), IdentityRotation());
  Target* copied = copy.GetComponent<Target>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.name, "Zombie");
  EXPECT_FLOAT_EQ(copied->health, 250);
  EXPECT_EQ(copied->hitsTaken, 0);
  // Compared with the copy's own Head: a reference left pointing at the template's head would have
  // the same name and tag and still be wrong.
  EXPECT_EQ(copied->head.get(), copy.Find("Head"));
  EXPECT_EQ(copied->head->tag, "HeadShot");
  // The area lies outside the copied tree and has no counterpart in it, so the reference is kept
  // as it was.
  EXPECT_EQ(copied->spawnArea.get(), &area);
  EXPECT_EQ(copied->partner.get(), copy.Find("Head")->GetComponent<Target>());
  EXPECT_EQ(copy.transform.position(), Vec3(1, 2, 3));
}

TEST_F(ObjectsTest, ReferencesReadEmptyOnceRemovalHappensAtTheEndOfTheFrame) {
  SceneObject& o = engine.CreateObject("crate");
  SceneObject& child = engine.CreateObject("lid", &o);
  Ref<SceneObject> ref(&o);
  // Points at a component on the child, to show that removing the parent takes the whole subtree
  // and empties references to its components too.
  Ref<Target> component(&child.AddComponent<Target>());
  engine.Remove(o);
  EXPECT_TRUE(ref) << "removal waits for the end of the frame";
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(component);
  EXPECT_TRUE(component.expired());
  EXPECT_EQ(engine.FindPath("/crate"), nullptr);
}

// Answers are kept between look-ups; every change to the list of components shows at once.
TEST_F(ObjectsTest, ComponentLookUpsFollowComponentsJoiningAndGoing) {
  SceneObject& crate = engine.CreateObject("crate");
  // These look-ups find nothing on purpose of the check that follows: a remembered "none" must be
  // dropped as soon as a component joins, for the asked class and for its base.
  EXPECT_EQ(crate.GetComponent<Target>(), nullptr);
  EXPECT_EQ(crate.GetComponent<Component>(), nullptr);
  Target& first = crate.AddComponent<Target>();
  EXPECT_EQ(crate.GetComponent<Target>(), &first) << "joined after a look-up found none";
  EXPECT_EQ(crate.GetComponent<Component>(), &first) << "found through its base class too";
  Target& second = crate.AddComponent<Target>();
  engine.Remove(first);
  EXPECT_EQ(crate.GetComponent<Target>(), &first) << "removal waits for the end of the frame";
  // After this frame the first component is gone, and the answer must move on to the second
  // instead of returning the remembered pointer.
  engine.Frame(0.02f);
  EXPECT_EQ(crate.GetComponent<Target>(), &second);
  SceneObject& copy = engine.Copy(crate, Vec3(0.0f), IdentityRotation());
  ASSERT_NE(copy.GetComponent<Target>(), nullptr);
  EXPECT_NE(copy.GetComponent<Target>(), &second) << "a copy answers with its own";
  engine.Remove(second);
  engine.Frame(0.02f);
  EXPECT_EQ(crate.GetComponent<Target>(), nullptr);
}

TEST_F(ObjectsTest, FindingByTagAndTypeSeesActiveObjectsOnly) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b", &a);
  b.tag = "Player";
  b.AddComponent<Target>();
  EXPECT_EQ(engine.FindWithTag("Player"), &b);
  EXPECT_EQ(engine.FindComponent<Target>(), b.GetComponent<Target>());
  EXPECT_EQ(engine.FindComponents(TypeOf<Target>()).size(), 1u);
  // Only the parent is switched off. The child's own flag stays on, yet it must drop out of the
  // tag and class searches because it is no longer active in the hierarchy.
  a.SetActive(false);
  EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
  EXPECT_EQ(engine.FindComponent<Target>(), nullptr);
  EXPECT_EQ(engine.FindPath("/a/b"), &b) << "paths also find inactive objects";
}

// Finding by class answers from lists kept as objects come and go, subclasses included.
TEST_F(ObjectsTest, FindingByClassFollowsActivationAdditionsRemovalsAndSubclasses) {
  SceneObject& group = engine.CreateObject("group");
  Target& plain = engine.CreateObject("a", &group).AddComponent<Target>();
  SceneObject& b = engine.CreateObject("b", &group);
  // Switched off before the component is added, so a component joining an inactive object must
  // stay out of the list until the object comes back.
  b.SetActive(false);
  ArmouredTarget& armoured = b.AddComponent<ArmouredTarget>();
  EXPECT_EQ(engine.FindComponentsOf<Target>(), std::vector<Target*>{&plain});
  b.SetActive(true);
  EXPECT_EQ(engine.FindComponentsOf<Target>().size(), 2u);
  EXPECT_EQ(engine.FindComponents(TypeOf<Target>()).size(), 2u);
  EXPECT_EQ(engine.FindComponentsOf<ArmouredTarget>(), std::vector<ArmouredTarget*>{&armoured});

  engine.Remove(plain);
  EXPECT_EQ(engine.FindComponentsOf<Target>().size(), 2u)
      << "removal happens at the end of the frame";
  engine.Frame(0.02f);
  EXPECT_EQ(engine.FindComponent<Target>(), &armoured);
  // The plain target is gone by now, so the copy brings in one more ArmouredTarget and nothing
  // else.
  SceneObject& copy = engine.Copy(group);
  EXPECT_EQ(engine.FindComponentsOf<ArmouredTarget>().size(), 2u);
  group.SetActive(false);
  EXPECT_EQ(engine.FindComponentsOf<ArmouredTarget>(),
            std::vector<ArmouredTarget*>{copy.Find("b")->GetComponent<ArmouredTarget>()});
  // The two are the one under the inactive group and the one in the copy; the flag true adds the
  // inactive one.
  EXPECT_EQ(engine.FindComponents(TypeOf<Target>(), true).size(), 2u)
      << "inactive ones too, when asked";
}

// Finding by tag answers from lists kept as objects come, go and change tag: every way in and
// out of the scene must keep them right.
TEST_F(ObjectsTest, FindingByTagFollowsTagsActivationMovesCopiesAndRemovals) {
  SceneObject& group = engine.CreateObject("group");
  std::vector<SceneObject*> enemies;
  for (int i = 0; i < 4; ++i) {
    enemies.push_back(&engine.CreateObject("e" + std::to_string(i), &group));
    enemies.back()->tag = "Enemies";
  }
  EXPECT_EQ(engine.CountWithTag("Enemies"), 4u);
  EXPECT_EQ(engine.FindWithTag("Enemies"), enemies[0]) << "the first to become active";

  // Changing the tag of an active object has to take it out of the old list at once, and changing
  // it back has to return it.
  enemies[1]->tag = "Untagged";
  EXPECT_EQ(engine.CountWithTag("Enemies"), 3u);
  enemies[1]->tag = "Enemies";
  enemies[2]->SetActive(false);
  EXPECT_EQ(engine.CountWithTag("Enemies"), 3u);
  enemies[2]->tag = "Boss";  // while inactive: it joins "Boss" only once it is back
  EXPECT_EQ(engine.FindWithTag("Boss"), nullptr);
  enemies[2]->SetActive(true);
  EXPECT_EQ(engine.FindWithTag("Boss"), enemies[2]);

  SceneObject& templateRoot = engine.CreateDetached("template");
  templateRoot.tag = "Enemies";
  EXPECT_EQ(engine.CountWithTag("Enemies"), 3u) << "a template is not in the scene";
  SceneObject& copy = engine.Copy(group);
  // The group now holds three "Enemies" and one "Boss", so its copy raises the counts from 3 to 6
  // and from 1 to 2.
  EXPECT_EQ(engine.CountWithTag("Enemies"), 6u);
  EXPECT_EQ(engine.CountWithTag("Boss"), 2u);

  // The object stays active itself but now hangs under a detached root, which leaves 2 enemies in
  // the group and 3 in the copy.
  enemies[0]->SetParent(&templateRoot);
  EXPECT_EQ(engine.CountWithTag("Enemies"), 5u) << "moved out of the scene";
  engine.Remove(copy);
  EXPECT_EQ(engine.CountWithTag("Enemies"), 5u) << "removal happens at the end of the frame";
  engine.Frame(0.02f);
  // The copy took its three enemies and its boss with it; enemies[1] and enemies[3] remain.
  EXPECT_EQ(engine.CountWithTag("Enemies"), 2u);
  EXPECT_EQ(engine.CountWithTag("Boss"), 1u);
  std::vector<SceneObject*> found = engine.FindAllWithTag("Enemies");
  // Both lists are sorted by address, so the check covers which objects are found and not their
  // order, which retagging may have changed.
  std::sort(found.begin(), found.end());
  std::vector<SceneObject*> expected = {enemies[1], enemies[3]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
}

TEST(LaunchTest, ClassWideStateStartsFreshWithEveryLaunch) {
  // Other tests in the same program launch too, so the counter is compared with an earlier reading
  // and not with a fixed number.
  int before;
  {
    // The inner block ends the first launch before the second begins.
    Launch first;
    first.engine().CreateObject("s").AddComponent<Singleton>();
    ASSERT_NE(Singleton::instance, nullptr);
    before = Singleton::launches;
  }
  Launch second;
  EXPECT_EQ(Singleton::instance, nullptr);
  EXPECT_GT(Singleton::launches, before);
  EXPECT_EQ(TypeRegistry::Find("Singleton"), &TypeOf<Singleton>());
}

TEST(RandomTest, IntegersExcludeTheUpperBoundRealsIncludeIt) {
  Random::Seed(7);
  bool sawLow = false, sawHigh = false;
  // Both ends of the whole-number range must turn up: Range(2, 5) may give 2, 3 or 4 but never 5.
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(2, 5);
    ASSERT_GE(n, 2);
    ASSERT_LE(n, 4);
    sawLow |= n == 2;
    sawHigh |= n == 4;
    float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(3, 3), 3);
  Random::Seed(7);
  int first = Random::Range(0, 1000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000), first);
}

// The draws of a seed are pinned: they come from the generator's raw words by our own arithmetic,
// so a recorded run or a bug report's seed plays the same on every standard library.
TEST(RandomTest, ASeedDrawsTheSameNumbersEverywhere) {
  Random::Seed(2024);
  std::vector<int> whole;
  for (int i = 0; i < 5; ++i) whole.push_back(Random::Range(0, 100));
  // All draws below come from the one seed in sequence, so adding, removing or reordering a call
  // shifts every value after it.
  EXPECT_EQ(whole, (std::vector<int>{12, 50, 84, 60, 23}));
  EXPECT_EQ(Random::Range(-2.0f, 3.0f), -0.252750635f);
  EXPECT_EQ(Random::Range(-2.0f, 3.0f), -0.925041199f);
  EXPECT_EQ(Random::Range(-2.0f, 3.0f), 1.10057259f);
  // The widest range neither overflows nor leaves its bounds.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), -1266933975);
  // The span from INT_MIN to INT_MAX is 4294967295, which does not fit in an int, so the width has
  // to be worked out in a wider or unsigned type.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), 2092944511);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), -1691947071);
  // The upper bound is left out for negative ranges as well: -5, -4 and -3 are possible, -2 is
  // not.
  EXPECT_EQ(Random::Range(-5, -2), -4);
  EXPECT_EQ(Random::Range(-5, -2), -5);
}

}  // namespace
}  // namespace outbreak
