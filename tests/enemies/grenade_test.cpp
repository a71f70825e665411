/*
 * Puts grenades and enemies in a scene and checks who a blast hurts and by how much. A
 * BlastRecorder on an object stores the hits sent to it as "OnHit", and the tests compare those
 * lists once the grenade has gone off. Two tests let a grenade fall under physics and step frames
 * until it explodes; the third calls OnCollisionEnter itself, so its distances are exact and its
 * damages can be compared closely.
 */
#include "enemies/custom_grenade.h"

#include <algorithm>

#include "enemies/body_part_health.h"
#include "platform/engine/log.h"
#include "platform/kit/strike.h"
#include "platform/kit/third_person_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

// Keeps every hit its object receives.
class BlastRecorder : public Component {
 public:
  std::vector<Hit> hits;
  void OnHit(const Hit& hit) { hits.push_back(hit); }
  // Send finds its receiver by this name, so without the entry no hit would reach the list.
  static void Describe(Reflect<BlastRecorder>& r) { r.call("OnHit", &BlastRecorder::OnHit); }
};
OUTBREAK_COMPONENT(BlastRecorder)

class GrenadeTest : public EnemiesFixture {
 protected:
  // A grenade falling from 1 m onto the floor at `at`.
  CustomGrenade& Throw(Vec3 at) {
    SceneObject& g = engine.CreateObject("Grenade");
    g.transform.localPosition = at + Vec3(0, 1, 0);
    g.AddComponent<SphereCollider>().radius = 0.1f;
    g.AddComponent<Rigidbody>().mass = 0.4f;
    return g.AddComponent<CustomGrenade>();
  }
  BlastRecorder& Recorder(SceneObject& o) { return o.AddComponent<BlastRecorder>(); }
};

// Damage falls in a straight line from 150 at the centre to 0 at 4.5 m: Near at 2.25 m takes 150 *
// (1 - 2.25 / 4.5) = 75, and Edge, right at the radius, is not hit at all.
TEST_F(GrenadeTest, TheBlastFallsOffWithDistanceAndSkipsTriggersAndHitZones) {
  Floor();
  SceneObject& near = Enemy("Near", Vec3(2.25f, 0, 0));
  SceneObject& edge = Enemy("Edge", Vec3(0, 0, 4.5f));
  BlastRecorder& nearHits = Recorder(near);
  BlastRecorder& edgeHits = Recorder(edge);
  BlastRecorder& zoneHits = Recorder(*near.Find("Head"));
  SceneObject& zone = engine.CreateObject("Zone");
  zone.transform.localPosition = Vec3(-1, 0, 0);
  zone.AddComponent<BoxCollider>().isTrigger = true;
  BlastRecorder& triggerHits = Recorder(zone);
  CustomGrenade& grenade = Throw(Vec3(0.0f));
  // The grenade's object is destroyed after its blast, which leaves the plain reference dangling.
  // This Ref turns false instead, so the wait below can watch it.
  Ref<SceneObject> thrown(&grenade.object());
  Frames(1);
  // Written after the first frame, because a character's start puts the level's health on it. 100
  // less the 75 of the blast leaves the 25 checked below.
  near.GetComponent<CharacterHealth>()->Health = 100;
  ASSERT_TRUE(RunUntil([&] { return !thrown; }, 3));

  // It lands a grenade's radius above the floor: 2.25 across makes a hair more than 2.25 away.
  ASSERT_EQ(nearHits.hits.size(), 1u);
  const Hit& hit = nearHits.hits[0];
  EXPECT_NEAR(hit.Damage, 75, 0.5);
  EXPECT_EQ(hit.Type, HitType::Explosion);
  EXPECT_FALSE(hit.Attacker);
  EXPECT_EQ(hit.Target, &near);
  EXPECT_NEAR(near.GetComponent<CharacterHealth>()->Health, 25, 0.5);
  EXPECT_TRUE(edgeHits.hits.empty());
  EXPECT_TRUE(zoneHits.hits.empty());
  EXPECT_TRUE(triggerHits.hits.empty());
}

TEST_F(GrenadeTest, ACharacterTheGrenadeLandsOnTakesOneBlast) {
  Floor();
  SceneObject& target = Enemy("Target", Vec3(0.0f));
  BlastRecorder& hits = Recorder(target);
  CustomGrenade& grenade = Throw(Vec3(0, 1.5f, 0));
  grenade.Activate(nullptr, 0);
  EXPECT_TRUE(grenade.IsActivated());
  Frames(1);
  ASSERT_TRUE(RunUntil([&] { return !hits.hits.empty(); }, 3));
  // Gives a second contact time to come in; a repeated blast would show up as a second hit.
  Frames(5);
  ASSERT_EQ(hits.hits.size(), 1u);
  EXPECT_GT(hits.hits[0].Damage, 0);
  // How far from the target's centre it goes off depends on the contact, so just the range is
  // checked, up to the full 150.
  EXPECT_LE(hits.hits[0].Damage, 150);
}

TEST_F(GrenadeTest, OnContactItShakesTheCameraLeavesItsEffectAndHurtsByDistance) {
  SceneObject& rig = engine.CreateObject("Camera");
  auto& camera = rig.AddComponent<ThirdPersonCamera>();
  SceneObject& effect = engine.CreateDetached("Blast");
  SceneObject& a = Enemy("A", Vec3(2.25f, 0, 0));
  SceneObject& b = Enemy("B", Vec3(0, 0, 4.5f));
  SceneObject& c = Enemy("C", Vec3(0.0f));
  BlastRecorder &aHits = Recorder(a), &bHits = Recorder(b), &cHits = Recorder(c);
  SceneObject& g = engine.CreateObject("Grenade");
  // With no collider or body this grenade stays at the origin, and nothing but the direct calls
  // below sets it off.
  auto& grenade = g.AddComponent<CustomGrenade>();
  grenade.Explosion = Ref<SceneObject>(&effect);
  Frames(1);
  std::vector<std::string> watched;  // what a watcher of hits (the window's flashes) hears
  const size_t watch = WatchHits([&](const Hit& hit) {
    EXPECT_EQ(hit.Type, HitType::Explosion);
    watched.push_back(hit.Target ? hit.Target->name : "blast at " + std::to_string(hit.Position.y));
  });
  Collision contact;
  grenade.OnCollisionEnter(contact);
  grenade.OnCollisionEnter(contact);  // one blast only
  EXPECT_TRUE(grenade.HasExploded());
  EXPECT_EQ(camera.ShakeIntensity(), 100);
  // The template is detached from the scene, so what this path finds is the copy the blast made.
  SceneObject* copy = engine.FindPath("/Blast");
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->activeInHierarchy());
  ASSERT_EQ(aHits.hits.size(), 1u);
  EXPECT_FLOAT_EQ(aHits.hits[0].Damage, 75);
  EXPECT_TRUE(bHits.hits.empty()) << "at the radius: nothing";
  ASSERT_EQ(cHits.hits.size(), 1u);
  EXPECT_FLOAT_EQ(cHits.hits[0].Damage, 150);
  // The watcher writes to a local vector, so it has to be gone before the test returns.
  UnwatchHits(watch);
  // Fixes the order for the comparison; capitals sort before small letters, so the blast's own
  // entry comes last.
  std::sort(watched.begin(), watched.end());
  EXPECT_EQ(watched, (std::vector<std::string>{"A", "C", "blast at 0.000000"}))
      << "the blast at its centre, then what it struck";
  Ref<SceneObject> thrown(&g);
  Frames(1);
  EXPECT_FALSE(thrown);
}

}  // namespace
}  // namespace outbreak
