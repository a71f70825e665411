#include <gtest/gtest.h>

#include <algorithm>

#include "app/client/camera_view.h"
#include "app/client/character_tracker.h"
#include "app/client/world_effects.h"
#include "app/client/mesh_library.h"
#include "app/client/materials.h"
#include "app/client/world_list.h"
#include "platform/effects/highlighter_controller.h"
#include "platform/kit/animator.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/health_component.h"
#include "platform/kit/model.h"
#include "platform/kit/renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class WorldListTest : public LaunchFixture {
 protected:
  MaterialTable looks;
  WorldList list;

  // Returns a reference into the list, so it shows whatever the latest gather left there.
  const std::vector<Instance>& Solid(Primitive p) { return list.solid[static_cast<size_t>(p)]; }
  // glm matrices are stored by column, and the fourth column holds the translation.
  static Vec3 Origin(const Instance& i) { return Vec3(i.model[3]); }
  // The length of each of the first three columns is the stretch along that axis. Rotation does
  // not change it, but a mirrored axis would still read as positive.
  static Vec3 Scale(const Instance& i) {
    return {glm::length(Vec3(i.model[0])), glm::length(Vec3(i.model[1])), glm::length(Vec3(i.model[2]))};
  }
};

TEST_F(WorldListTest, CollidersBecomePlacedStretchedPrimitives) {
  SceneObject& crate = engine.CreateObject("Crate");
  crate.transform.localPosition = {1, 2, 3};
  crate.transform.localScale = {2, 1, 1};
  auto& box = crate.AddComponent<BoxCollider>();
  box.size = {1, 3, 4};
  // The centre is in the crate's own space, so the crate's scale and position both apply to it.
  box.center = {0, 1, 0};
  SceneObject& ball = engine.CreateObject("Ball");
  ball.AddComponent<SphereCollider>().radius = 0.25f;
  // A capsule 2 m from cap to cap, 0.4 m round: a 1.2 m cylinder between two balls.
  SceneObject& body = engine.CreateObject("Body");
  auto& capsule = body.AddComponent<CapsuleCollider>();
  capsule.radius = 0.4f;
  capsule.height = 2;
  GatherWorld(engine, looks, list);

  ASSERT_EQ(Solid(Primitive::Box).size(), 1u);
  const Instance& b = Solid(Primitive::Box)[0];
  // The centre (0, 1, 0) scaled by (2, 1, 1) is unchanged, and adding the position (1, 2, 3) gives
  // (1, 3, 3).
  EXPECT_EQ(Origin(b), Vec3(1, 3, 3));
  // Collider size times object scale, axis by axis: (1, 3, 4) × (2, 1, 1) = (2, 3, 4).
  EXPECT_EQ(Scale(b), Vec3(2, 3, 4));
  ASSERT_EQ(Solid(Primitive::Cylinder).size(), 1u);
  EXPECT_NEAR(Scale(Solid(Primitive::Cylinder)[0]).y, 1.2f, 1e-5f);
  // The primitives are one unit across, so the scale is a diameter: 2 × 0.4 = 0.8 here, and 2 ×
  // 0.25 = 0.5 for the ball below.
  EXPECT_NEAR(Scale(Solid(Primitive::Cylinder)[0]).x, 0.8f, 1e-5f);
  ASSERT_EQ(Solid(Primitive::Sphere).size(), 3u);  // the ball and the capsule's two caps
  EXPECT_NEAR(Scale(Solid(Primitive::Sphere)[0]).x, 0.5f, 1e-5f);
  // Relies on the ball, created first, being gathered first. The last cap's centre sits half the
  // height less one radius above the middle: 2 / 2 − 0.4 = 0.6.
  EXPECT_NEAR(Origin(Solid(Primitive::Sphere)[2]).y, 0.6f, 1e-5f);
}

// An outlined object and everything under it are outlined in the controller's colour, its alpha
// the fade; a controller with no outline, or switched off, outlines nothing; triggers never.
TEST_F(WorldListTest, LiveHighlightersOutlineTheirObjectsAndWhatIsUnderThem) {
  SceneObject& door = engine.CreateObject("Door");
  door.AddComponent<BoxCollider>();
  auto& glow = door.AddComponent<HighlighterController>();
  glow.width = 3;
  // Together with the half second run below, this stops the fade about midway, which is why the
  // alpha is expected between 0.2 and 0.8.
  glow.fadeSeconds = 1;
  SceneObject& handle = engine.CreateObject("Handle", &door);
  handle.AddComponent<Model>().shape = ModelShape::Sphere;
  SceneObject& zone = engine.CreateObject("Zone", &door);
  zone.AddComponent<BoxCollider>().isTrigger = true;
  SceneObject& crate = engine.CreateObject("Crate");
  crate.AddComponent<BoxCollider>();
  // This controller is never told to show anything, so the crate must stay out of the outlines
  // throughout.
  crate.AddComponent<HighlighterController>();
  Frames(1);  // a controller starts with no outline

  GatherWorld(engine, looks, list);
  EXPECT_TRUE(list.outlines.empty());

  glow.ConstantOn(Color{1, 0.5f, 0, 1});
  RunFor(0.5);
  GatherWorld(engine, looks, list);
  ASSERT_EQ(list.outlines.size(), 2u) << "the door's box and the handle's ball, not the trigger";
  // The order matters here: the door's own shape comes before that of its child.
  EXPECT_EQ(list.outlines[0].primitive, Primitive::Box);
  EXPECT_EQ(list.outlines[1].primitive, Primitive::Sphere);
  for (const OutlineInstance& o : list.outlines) {
    EXPECT_EQ(o.width, 3);
    EXPECT_NEAR(o.color.a, glow.intensity(), 1e-5f);
    EXPECT_GT(o.color.a, 0.2f);
    EXPECT_LT(o.color.a, 0.8f);
    // The fade goes into alpha alone; the green channel keeps the value given to ConstantOn.
    EXPECT_EQ(o.color.g, 0.5f);
  }
  // No frame runs before the next gather, so switching off must take effect at once instead of
  // fading out.
  glow.SetEnabled(false);
  GatherWorld(engine, looks, list);
  EXPECT_TRUE(list.outlines.empty());
}

// A blast's own hit flashes big at its centre, what it strikes small; both fade and go.
TEST_F(WorldListTest, BlastsFlashBigAndWhatTheyStrikeSmall) {
  SceneObject& zombie = engine.CreateObject("Zombie");
  WorldEffects flashes;
  Hit blast;
  blast.Type = HitType::Explosion;
  blast.Position = Vec3(0, 1, 0);
  Hit struck = blast;
  struck.Position = Vec3(2, 1, 0);
  struck.Target = Ref<SceneObject>(&zombie);
  flashes.Add(blast, 10.0);
  flashes.Add(struck, 10.0);
  flashes.Gather(10.0, Vec3(0, 50, 0), list);
  const auto& balls = list.glowing[static_cast<size_t>(Primitive::Sphere)];
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_EQ(Origin(balls[0]), blast.Position);
  EXPECT_GT(Scale(balls[0]).x, 1.0f);
  EXPECT_LT(Scale(balls[1]).x, 0.5f);
  list.Clear();
  flashes.Gather(10.0 + WorldEffects::kHitSeconds * 2, Vec3(0, 50, 0), list);
  ASSERT_EQ(balls.size(), 1u) << "the small flash is over, the blast still fading";
  EXPECT_LT(balls[0].color.a, 0.8f);
  list.Clear();
  flashes.Gather(10.0 + WorldEffects::kBlastSeconds * 2, Vec3(0, 50, 0), list);
  EXPECT_TRUE(balls.empty());
}

// A hull is drawn from its faces: a cube's eight corners make twelve triangles, whatever extra
// points lie inside; too few points make nothing, and a shape is built once.
TEST_F(WorldListTest, MeshCollidersAreDrawnAsTheirHulls) {
  SceneObject& rock = engine.CreateObject("Rock");
  rock.transform.localPosition = {0, 5, 0};
  auto& mesh = rock.AddComponent<MeshCollider>();
  // Each of the three low bits of i picks the sign of one axis, which covers the eight corners
  // once each: i = 5 is binary 101 and gives (1, -1, 1).
  for (int i = 0; i < 8; ++i)
    mesh.vertices.push_back(Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  mesh.vertices.push_back(Vec3(0.1f, 0.2f, 0));
  SceneObject& chip = engine.CreateObject("Chip");
  // Three points span no volume, so there is no hull to draw.
  chip.AddComponent<MeshCollider>().vertices = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)};
  GatherWorld(engine, looks, list);
  // The second gather must find the shapes built by the first; the counts below would grow if it
  // added them again.
  GatherWorld(engine, looks, list);
  ASSERT_EQ(list.hulls.size(), 1u);
  // The triangles are a flat run of corners, three to each: 12 × 3 = 36.
  EXPECT_EQ(list.hulls[0].triangles->size(), 36u);
  EXPECT_EQ(Vec3(list.hulls[0].model[3]), Vec3(0, 5, 0));
  // The chip has an entry too, although it draws nothing, so its failed hull is remembered as
  // well.
  EXPECT_EQ(list.hullShapes.size(), 2u);
}

TEST_F(WorldListTest, RenderersColourTheirTreeTriggersAreNotDrawnAndHiddenObjectsAreNot) {
  looks.Set("Zombie", {0, 1, 0, 1});
  SceneObject& zombie = engine.CreateObject("Zombie");
  zombie.AddComponent<Renderer>().material = "Zombie";
  SceneObject& head = engine.CreateObject("Head", &zombie);
  head.AddComponent<SphereCollider>();
  SceneObject& gun = engine.CreateObject("Gun", &zombie);
  gun.AddComponent<Renderer>().material = "NoSuchFinish";
  gun.AddComponent<Model>().size = {0.1f, 0.1f, 0.5f};
  SceneObject& zone = engine.CreateObject("Zone");
  zone.AddComponent<BoxCollider>().isTrigger = true;
  SceneObject& hidden = engine.CreateObject("Hidden");
  hidden.AddComponent<BoxCollider>();
  hidden.SetActive(false);
  GatherWorld(engine, looks, list);

  ASSERT_EQ(Solid(Primitive::Sphere).size(), 1u);
  EXPECT_EQ(Solid(Primitive::Sphere)[0].color, (Color{0, 1, 0, 1}));
  ASSERT_EQ(Solid(Primitive::Box).size(), 1u);  // the gun's model; the hidden box is not drawn
  EXPECT_EQ(Solid(Primitive::Box)[0].color, looks.unknownColor);
  EXPECT_TRUE(list.seeThrough[static_cast<size_t>(Primitive::Box)].empty()) << "a zone only serves the rules";
  EXPECT_TRUE(list.meshes.empty());
}

// A Model naming a mesh draws it, posed for a character, and stands for its hit zones; what the
// hand holds is drawn in the hand; a trigger the table marks shows its marker on the ground.
TEST_F(WorldListTest, MeshesStandForTheirCharactersAndMarkersForTheirTriggers) {
  MeshLibrary library;
  CharacterTracker tracker;
  looks.Set("CheckpointRing", {1, 0.8f, 0.2f, 1});
  looks.SetMarker("Animator", "CheckpointRing");
  SceneObject& zombie = engine.CreateObject("Zombie");
  zombie.transform.localPosition = {3, 0, 4};
  zombie.AddComponent<Model>().mesh = "Walker";
  zombie.AddComponent<HealthComponent>();
  auto& inventory = zombie.AddComponent<CharacterInventory>();
  auto& motor = zombie.AddComponent<CharacterMotor>();
  motor.isEnemy = true;
  engine.CreateObject("Head", &zombie).AddComponent<SphereCollider>();
  SceneObject& axe = engine.CreateObject("Axe", &zombie);
  axe.AddComponent<Model>().mesh = "Axe";
  inventory.Weapons.resize(2);
  inventory.Weapons[1].RightItem = &axe;
  SceneObject& checkpoint = engine.CreateObject("Checkpoint");
  checkpoint.transform.localPosition = {0, 1.5f, 10};
  auto& zone = checkpoint.AddComponent<BoxCollider>();
  zone.isTrigger = true;
  zone.size = {12, 3, 2};
  checkpoint.AddComponent<Animator>();
  Frames(1);
  ASSERT_TRUE(motor.Equip(1));
  GatherWorld(engine, looks, list, &library, &tracker);

  EXPECT_TRUE(Solid(Primitive::Sphere).empty()) << "the mesh stands for the hit zones";
  ASSERT_EQ(list.meshes.size(), 3u);
  const MeshInstance& body = list.meshes[0];
  EXPECT_EQ(body.mesh, library.Find("Walker"));
  EXPECT_EQ(body.boneBase, 0);
  EXPECT_EQ(list.bones.size(), kHumanBones);
  const MeshInstance& held = list.meshes[1];
  EXPECT_EQ(held.mesh, library.Find("Axe"));
  const Vec3 grip(held.model[3]);
  // A zombie reaches out: the hand, and the axe in it, before its chest, not at its feet.
  EXPECT_NEAR(grip.y, 1.1f, 0.3f);
  EXPECT_GT(grip.z, 4.3f);
  EXPECT_LT(glm::distance(Vec3(grip.x, 0, grip.z), Vec3(3, 0, 4)), 0.8f);
  const MeshInstance& ring = list.meshes[2];
  EXPECT_EQ(ring.mesh, library.Find("CheckpointRing"));
  EXPECT_TRUE(ring.glow);
  EXPECT_NEAR(ring.model[3].y, 0.03f, 1e-4f) << "on the ground under the trigger";
  EXPECT_NEAR(glm::length(Vec3(ring.model[0])), 12, 1e-4f) << "as wide as the trigger";
  EXPECT_EQ(tracker.size(), 1u);

  // What it does is heard where it does it.
  zombie.AddComponent<Animator>().SetTrigger("Attack");
  Frames(1);
  GatherWorld(engine, looks, list, &library, &tracker);
  const auto strike = std::find_if(list.sounds.begin(), list.sounds.end(),
                                   [](const WorldList::Sound& s) { return s.clip == "ZombieStrike"; });
  ASSERT_NE(strike, list.sounds.end());
  EXPECT_NEAR(glm::distance(Vec3(strike->at.x, 0, strike->at.z), Vec3(3, 0, 4)), 0, 1e-4f);
}

// A prop the table names draws its mesh stretched over its collider, turned as the collider is
// turned, so what is seen is what blocks: a car's slanted hull, a gate's box turned a quarter.
TEST_F(WorldListTest, PropsDrawTheirMeshesWhereTheirCollidersBlock) {
  MeshLibrary library;
  looks.SetProp("Abandoned Car", "Car");
  looks.SetProp("Gate", "Gate");
  looks.Set("Car", {0.2f, 0.4f, 0.6f, 1});
  SceneObject& car = engine.CreateObject("Abandoned Car");
  car.transform.localPosition = {1.5f, 0, 23};
  // The levels' car hull, turned by 40 degrees about Y.
  car.AddComponent<MeshCollider>().vertices = {
      {-1.692f, 0, -1.725f}, {0.187f, 0, -2.409f}, {1.692f, 0, 1.725f}, {-0.187f, 0, 2.409f},
      {-1.094f, 1.4f, -0.666f}, {0.41f, 1.4f, -1.213f}, {1.162f, 1.4f, 0.854f}, {-0.341f, 1.4f, 1.401f}};
  SceneObject& gate = engine.CreateObject("Gate 2");
  gate.transform.localPosition = {0, 1.5f, 34};
  gate.transform.localRotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  gate.AddComponent<BoxCollider>().size = {24, 3, 0.4f};
  GatherWorld(engine, looks, list, &library);

  EXPECT_TRUE(list.hulls.empty());
  EXPECT_TRUE(Solid(Primitive::Box).empty()) << "the meshes stand for the colliders";
  ASSERT_EQ(list.meshes.size(), 2u);
  struct Expected {
    const char* mesh;
    Vec3 low, high;
  };
  const Expected expected[] = {{"Car", {1.5f - 1.692f, 0, 23 - 2.409f}, {1.5f + 1.692f, 1.4f, 23 + 2.409f}},
                               {"Gate", {-0.2f, 0, 22}, {0.2f, 3, 46}}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].mesh);
    const MeshInstance& m = list.meshes[i];
    ASSERT_EQ(m.mesh, library.Find(expected[i].mesh));
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : m.mesh->vertices) {
      const Vec3 p(m.model * glm::vec4(v.position, 1));
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(low[k], expected[i].low[k], 0.12f) << "axis " << k;
      EXPECT_NEAR(high[k], expected[i].high[k], 0.12f) << "axis " << k;
    }
  }
  EXPECT_EQ(list.meshes[0].colors[0], (Color{0.2f, 0.4f, 0.6f, 1})) << "the colour of the mesh's own material";
  // Its length runs along the hull's long side.
  const Vec3 along(list.meshes[0].model[2]), side(1.692f - 0.187f, 0, 1.725f + 2.409f);
  EXPECT_NEAR(std::abs(glm::dot(glm::normalize(Vec3(along.x, 0, along.z)), glm::normalize(side))), 1, 1e-3f);
}

// The engine's +X is right and +Z ahead, whatever GL thinks of handedness.
TEST_F(WorldListTest, TheViewLooksAlongTheCameraWithRightOnTheRight) {
  SceneObject& main = engine.CreateObject("MainCamera");
  main.tag = "MainCamera";
  main.AddComponent<Camera>();
  SceneObject& cut = engine.CreateObject("CutScene");
  auto& cutCamera = cut.AddComponent<Camera>();
  cut.SetActive(false);
  EXPECT_EQ(ActiveCamera(engine), main.GetComponent<Camera>());
  cut.SetActive(true);
  EXPECT_EQ(ActiveCamera(engine), &cutCamera);  // a cut-scene camera switched on wins
  // Leaves the main camera as the active one again, since the view below is taken from it.
  cut.SetActive(false);

  main.transform.localPosition = {0, 1, -5};
  const CameraView v = ViewFrom(ActiveCamera(engine), 16.0f / 9.0f);
  // Dividing by w turns clip coordinates into screen ones, where the centre is 0, right is
  // positive x and up is positive y.
  auto clip = [&](Vec3 p) {
    const glm::vec4 c = v.projection * v.view * glm::vec4(p, 1);
    return Vec3(c) / c.w;
  };
  // The camera stands at (0, 1, -5) looking along +Z, so this point is 10 units straight ahead and
  // must land in the centre.
  const Vec3 ahead = clip({0, 1, 5});
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_GT(clip({2, 1, 5}).x, 0);
  EXPECT_GT(clip({0, 3, 5}).y, 0);
  // Checked before any division: dividing by a negative w flips the signs, and a point behind
  // could then pass for one in front.
  EXPECT_LT((v.projection * v.view * glm::vec4(0, 1, -10, 1)).w, 0);  // behind the camera
}

}  // namespace
}  // namespace outbreak
