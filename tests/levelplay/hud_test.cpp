// The heads-up display: enemy markers, the checkpoint arrow, the counters, the map panel and the
// player's health bar, in small scenes built in code.
#include <cmath>

#include "levelplay/enemy_display_manager.h"
#include "levelplay/health_bar1.h"
#include "levelplay/lock_at_player.h"
#include "levelplay/look_at_camera.h"
#include "levelplay/map_effect.h"
#include "levelplay/money_add_animation.h"
#include "levelplay/object_counter.h"
#include "levelplay/point_arrow.h"
#include "levelplay/setting_alpha_objective.h"
#include "levelplay/show_distence.h"
#include "levelplay/test_behave.h"
#include "levelplay/total_enemies.h"
#include "platform/kit/animator.h"
#include "platform/kit/character_bar.h"
#include "platform/kit/health_bar.h"
#include "platform/ui/image.h"
#include "tests/levelplay/gameplay_scene.h"

namespace outbreak {
namespace {

// Screen size in pixels, used to turn fractions of the picture into positions. It has to match the
// screen the engine reports in these tests: a fraction of 0.05 across is 64 pixels.
constexpr float W = 1280, H = 720;

// The interface lays a marker out from its anchors, fractions of the screen-wide marker layer.
void ExpectAnchoredAt(const SceneObject& marker, float x, float y) {
  const RectTransform* rect = marker.GetComponent<RectTransform>();
  // Leaves this helper alone when the rectangle is missing; the calling test goes on. Equal
  // anchors with no offset put the marker exactly on one point.
  ASSERT_NE(rect, nullptr);
  EXPECT_NEAR(rect->anchorMin.x, x, 1e-5f) << marker.name;
  EXPECT_NEAR(rect->anchorMin.y, y, 1e-5f) << marker.name;
  EXPECT_EQ(rect->anchorMax, rect->anchorMin) << marker.name;
  EXPECT_EQ(rect->anchoredPosition, Vec2(0.0f)) << marker.name;
}

// Brings an angle from -360 upwards into the range from 0 to below 360, since the engine may
// report a turn either way: -135 becomes 225 and 45 stays 45.
float Degrees(float angle) {
  return std::fmod(angle + 360.0f, 360.0f);
}

// A follow camera 1 m up at the origin looking along +Z, a player and the enemy markers with a
// bar and an arrow prototype.
class EnemyMarkersTest : public LaunchFixture {
 protected:
  // The player is on side 0, so characters on side 1 count as enemies. Both prototypes are
  // switched off and serve as models for copies. No frame runs here, so each test places its
  // enemies first.
  void SetUp() override {
    SceneObject& rig = engine.CreateObject("Camera");
    rig.tag = "MainCamera";
    rig.transform.localPosition = Vec3(0, 1, 0);
    camera = &rig.AddComponent<Camera>();
    SceneObject& player = engine.CreateObject("Player");
    player.tag = "Player";
    player.AddComponent<Actor>().Side = 0;
    SceneObject& hud = engine.CreateObject("Markers");
    markers = &hud.AddComponent<EnemyDisplayManager>();
    SceneObject& bar = engine.CreateObject("Bar", &hud);
    bar.transform.localPosition = Vec3(0, 0, 7);  // a depth of its own, kept by the copies
    markers->HealthPrototype = Ref<RectTransform>(&bar.AddComponent<RectTransform>());
    bar.AddComponent<HealthBar>();
    bar.SetActive(false);
    SceneObject& arrow = engine.CreateObject("Arrow", &hud);
    // Tilts the prototype about the other two axes, so a test can see that turning an arrow
    // changes z and nothing else.
    arrow.transform.SetEulerAngles(Vec3(10, 20, 0));
    markers->ArrowPrototype = Ref<RectTransform>(&arrow.AddComponent<RectTransform>());
    arrow.SetActive(false);
  }
  // The position is that of the feet, and the body stands above it. The default side is opposite
  // to the player's.
  SceneObject& Enemy(Vec3 feet, int side = 1) {
    SceneObject& e = engine.CreateObject("Zombie");
    e.transform.localPosition = feet;
    e.AddComponent<Actor>().Side = side;
    return e;
  }
  // Where a point straight ahead at `depth` must stand to project to (x, y).
  Vec3 AtViewport(float x, float y, float depth) const {
    // Half the height of the picture at that depth; the width follows from the aspect ratio, and
    // the 1 added to y is the camera's height. With a 60 degree field and depth 10 this is about
    // 5.77, so the corner (0, 1) lies near x = -10.26, y = 6.77, and (0.5, 0.5) lies straight
    // ahead at y = 1.
    const float up = depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    return Vec3((2 * x - 1) * up * (W / H), 1 + (2 * y - 1) * up, depth);
  }

  Camera* camera = nullptr;
  EnemyDisplayManager* markers = nullptr;
};

// A point left of 0.05, right of 0.95, below 0.05 or above 0.95 is past an edge. One edge gives a
// quarter or half turn, two edges give the diagonal between them, and the middle gives 0. The last
// case pins the comparison as strict.
TEST_F(EnemyMarkersTest, ArrowRotationFollowsTheEdgeTable) {
  struct Case {
    float x, y, degrees;
  } cases[] = {
      {0.01f, 0.99f, 45}, {0.5f, 0.99f, 0},     {0.99f, 0.99f, -45}, {0.01f, 0.01f, 135},
      {0.5f, 0.01f, 180}, {0.99f, 0.01f, -135}, {0.01f, 0.5f, 90},   {0.5f, 0.5f, 0},
      {0.99f, 0.5f, -90}, {0.05f, 0.95f, 0},  // the edges themselves are not past them
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnemyDisplayManager::ArrowRotation(c.x, c.y), c.degrees) << c.x << "," << c.y;
}

TEST_F(EnemyMarkersTest, EnemiesOutOfSightGetEdgeArrows) {
  // Feet at the top-left corner: its body is above the picture, out of sight.
  SceneObject& corner = Enemy(AtViewport(0, 1, 10));
  // At the camera's own height and on its axis, so it projects to the middle of the picture even
  // though it is behind.
  SceneObject& behind = Enemy(Vec3(0, 1, -10));  // behind the camera, at the centre
  Frames(1);
  SceneObject* a = markers->ArrowOf(corner);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(markers->BarOf(corner), nullptr);
  EXPECT_TRUE(a->activeSelf());
  // The corner (0, 1) is pulled in to (0.05, 0.95), which is 64 by 684 pixels.
  EXPECT_NEAR(a->transform.position().x, 0.05f * W, 0.01f);
  EXPECT_NEAR(a->transform.position().y, 0.95f * H, 0.01f);
  ExpectAnchoredAt(*a, 0.05f, 0.95f);
  const Vec3 euler = a->transform.eulerAngles();
  // The turn has to come from the point before it is pulled in: (0, 1) is past two edges and gives
  // 45, whereas (0.05, 0.95) would give 0 by the table above.
  EXPECT_NEAR(Degrees(euler.z), 45, 0.01f);
  EXPECT_NEAR(euler.x, 10, 0.01f) << "the other two angles are the prototype's";
  EXPECT_NEAR(euler.y, 20, 0.01f);
  SceneObject* b = markers->ArrowOf(behind);
  ASSERT_NE(b, nullptr);
  // Nothing pushes this arrow to an edge: it stays at 640 by 360, unturned, because the projected
  // point is inside the margins.
  EXPECT_NEAR(b->transform.position().x, W / 2, 0.01f);
  EXPECT_NEAR(b->transform.position().y, H / 2, 0.01f);
  ExpectAnchoredAt(*b, 0.5f, 0.5f);
  EXPECT_NEAR(Degrees(b->transform.eulerAngles().z), 0, 0.01f);
}

TEST_F(EnemyMarkersTest, EnemyComingIntoSightSwapsItsArrowForABarInOneFrame) {
  SceneObject& zombie = Enemy(Vec3(0, 0, -10));
  Frames(1);
  SceneObject* arrow = markers->ArrowOf(zombie);
  ASSERT_NE(arrow, nullptr);
  // A reference turns false once its object is removed, so it can be asked after the swap, when
  // the plain pointer may no longer be used.
  Ref<SceneObject> arrowRef(arrow);
  zombie.transform.localPosition = Vec3(2, 0, 10);
  Frames(1);
  EXPECT_EQ(markers->ArrowOf(zombie), nullptr);
  EXPECT_FALSE(arrowRef) << "the arrow is removed in the same frame";
  SceneObject* bar = markers->BarOf(zombie);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetComponent<CharacterBar>()->Target.get(), &zombie);
  const Vec3 v = camera->WorldToViewportPoint(zombie.transform.position());
  EXPECT_NEAR(bar->transform.position().x, v.x * W, 0.01f);
  // The bar floats a tenth of the screen height above the projected feet, 72 pixels here. The
  // anchors below must agree with it as v.y + 0.1.
  EXPECT_NEAR(bar->transform.position().y, v.y * H + 0.1f * H, 0.01f);
  EXPECT_NEAR(bar->transform.position().z, 7, 1e-4) << "the bar keeps its depth";
  ExpectAnchoredAt(*bar, v.x, v.y + 0.1f);
  // The same bar follows the character from frame to frame.
  zombie.transform.localPosition = Vec3(1, 0, 10);
  Frames(1);
  // Compares the pointers: moving within sight must reuse the bar rather than make another.
  EXPECT_EQ(markers->BarOf(zombie), bar);
}

// Covers three cases at once: a character on the player's side gets no marker, a dead enemy loses
// its bar although its object remains, and a removed enemy loses its arrow.
TEST_F(EnemyMarkersTest, MarkersAreForTheOtherSideOnlyAndGoWithTheirCharacter) {
  SceneObject& friendOfPlayer = Enemy(Vec3(0, 0, 10), 0);
  SceneObject& dying = Enemy(Vec3(1, 0, 10));
  SceneObject& leaving = Enemy(Vec3(0, 0, -5));
  Frames(1);
  EXPECT_EQ(markers->BarOf(friendOfPlayer), nullptr);
  EXPECT_EQ(markers->ArrowOf(friendOfPlayer), nullptr);
  Ref<SceneObject> bar(markers->BarOf(dying));
  Ref<SceneObject> arrow(markers->ArrowOf(leaving));
  // Both markers must exist first; otherwise the checks that they are gone would pass without
  // proving anything.
  ASSERT_TRUE(bar && arrow);
  dying.GetComponent<Actor>()->IsAlive = false;
  engine.Remove(leaving);
  Frames(2);
  EXPECT_FALSE(bar);
  EXPECT_FALSE(arrow);
  // Counting the children catches a leftover copy that the two references would not show.
  EXPECT_EQ(markers->object().childCount(), 2u) << "only the two prototypes are left";
}

// ---- the checkpoint arrow -------------------------------------------------------------------

class PointArrowTest : public LaunchFixture {
 protected:
  // The labels start hidden, so a test can see the arrow show them. Checkpoint k and text k belong
  // to the same step. No player is made here, because the arrow's delay depends on when one
  // appears.
  void SetUp() override {
    SceneObject& labels = engine.CreateObject("ArrowCanvas");
    distance = &labels.AddComponent<ShowDistence>();
    distance->DistenceText = Ref<Text>(&engine.CreateObject("D", &labels).AddComponent<Text>());
    distance->ArrowDiscription = Ref<Text>(&engine.CreateObject("T", &labels).AddComponent<Text>());
    labels.SetActive(false);
    SceneObject& hud = engine.CreateObject("Hud");
    arrow = &hud.AddComponent<PointArrow>();
    arrow->ArrowCanvas = Ref<SceneObject>(&labels);
    for (int k = 0; k < 3; ++k) {
      arrow->CheckPointForArrow.emplace_back(
          &engine.CreateObject("Checkpoint" + std::to_string(k)));
      arrow->arrowtext.push_back("Go to " + std::to_string(k));
    }
  }
  // The tag makes the object the player, and the motor carries the arrow that the component has to
  // pick up.
  SceneObject& SpawnPlayer() {
    SceneObject& p = engine.CreateObject("Player");
    p.tag = "Player";
    auto& motor = p.AddComponent<CharacterMotor>();
    motor.PlayerArrow = Ref<SceneObject>(&engine.CreateObject("PlayerArrow", &p));
    return p;
  }
  std::string Description() const { return distance->ArrowDiscription->text; }
  // Gives "none" for an empty destination, so a check made before the first step does not follow a
  // null reference.
  std::string DestinationName() const {
    return arrow->Destination ? arrow->Destination->name : "none";
  }

  ShowDistence* distance = nullptr;
  PointArrow* arrow = nullptr;
};

// The delay counts from the player, not from the start of the scene: 2.4 seconds in, but 1.4 after
// the player appeared, nothing is chosen yet. At 1.6 seconds both the destination and the text are
// there.
TEST_F(PointArrowTest, FollowsTheStepFromOneAndAHalfSecondsAfterThePlayerExists) {
  Frames(1);
  EXPECT_TRUE(arrow->ArrowCanvas->activeSelf()) << "shown at start";
  RunFor(1);
  SceneObject& player = SpawnPlayer();
  RunFor(1.4);
  EXPECT_EQ(DestinationName(), "none");
  EXPECT_EQ(Description(), "");
  RunFor(0.2);
  EXPECT_EQ(DestinationName(), "Checkpoint0");
  EXPECT_EQ(Description(), "Go to 0");
  EXPECT_EQ(arrow->playerArrow->name, "PlayerArrow");
  (void)player;
  // The scripts move the step on: the text at once, the destination with the next frame.
  arrow->updateArrowDestination();
  // Writes the text for the step that the call before it moved to, so the order of the two calls
  // matters.
  arrow->updatearrowText();
  EXPECT_EQ(Description(), "Go to 1");
  Frames(1);
  EXPECT_EQ(DestinationName(), "Checkpoint1");
}

TEST_F(PointArrowTest, PastTheEndOfItsListsTheArrowKeepsTheLastEntry) {
  SpawnPlayer();
  RunFor(2);
  // Six moves go well past the last index, 2. The destination and the text must both hold at that
  // entry.
  for (int k = 0; k < 6; ++k) arrow->updateArrowDestination();
  arrow->updatearrowText();
  Frames(1);
  EXPECT_EQ(DestinationName(), "Checkpoint2");
  EXPECT_EQ(Description(), "Go to 2");
  // Lists the scene left empty show nothing and break nothing.
  arrow->CheckPointForArrow.clear();
  arrow->arrowtext.clear();
  arrow->updateArrowDestination();
  arrow->updatearrowText();
  Frames(1);
  // With the text list empty the call writes nothing, so the label keeps its last words.
  EXPECT_EQ(Description(), "Go to 2");
}

// The arrow keeps waiting for as long as the player exists. Those waits must not pile up as
// scheduler sequences, so the count after ten seconds equals the count after one frame and is at
// most one.
TEST_F(PointArrowTest, OneLiveSequenceWhateverHowLongThePlayerIsThere) {
  SpawnPlayer();
  Frames(1);
  const size_t before = engine.scheduler().liveSequences();
  RunFor(10);
  EXPECT_EQ(engine.scheduler().liveSequences(), before);
  EXPECT_LE(before, 1u);
}

// A wait lasts a second and a half. Half a second after the removal some are still running and
// pick up step 1. After another 1.2 seconds the last has run out, so the move to step 2 has no
// effect on the destination.
TEST_F(PointArrowTest, WaitsStartedBeforeThePlayerWentStillEndButNoNewOnes) {
  SceneObject& player = SpawnPlayer();
  RunFor(2);
  engine.Remove(player);
  Frames(1);
  RunFor(0.5);
  arrow->updateArrowDestination();
  Frames(1);
  EXPECT_EQ(DestinationName(), "Checkpoint1") << "waits from before the removal still end";
  RunFor(1.2);
  arrow->updateArrowDestination();
  RunFor(0.5);
  EXPECT_EQ(DestinationName(), "Checkpoint1") << "no wait was started without a player";
}

TEST_F(PointArrowTest, OffArrowHidesTheArrowAndItsLabels) {
  SpawnPlayer();
  // Longer than the delay, so the component has found the player's arrow before it is told to hide
  // it.
  RunFor(2);
  arrow->OffArrow();
  EXPECT_FALSE(arrow->playerArrow->activeSelf());
  EXPECT_FALSE(arrow->ArrowCanvas->activeSelf());
}

TEST_F(PointArrowTest, ShowWritesTheDistanceInMetres) {
  distance->Show(12);
  EXPECT_EQ(distance->DistenceText->text, "12m");
  distance->showDiscription("Find the car");
  EXPECT_EQ(Description(), "Find the car");
}

// ---- counters, map, health bar and hint buttons ---------------------------------------------

class HudPiecesTest : public GameplayFixture {};

// The level is won when one object is left, not none: three decreases leave 2 and do nothing, the
// fourth leaves 1 and opens the screen, and the fifth opens it again.
TEST_F(HudPiecesTest, CounterOfFiveWinsAtTheFourthDecreaseAndAgainAtTheFifth) {
  Build({LevelSpec{}});
  // Build() makes no completed screen, so the test supplies its own and hides it to see it open.
  gsm->First_levelCompletedScreen = Ref<SceneObject>(&engine.CreateObject("Won"));
  gsm->First_levelCompletedScreen->SetActive(false);
  SceneObject& counted = engine.CreateObject("Counter");
  auto& counter = counted.AddComponent<ObjectCounter>();
  for (int k = 0; k < 5; ++k) counter.Object.emplace_back(&engine.CreateObject("Box"));
  Start();
  // Other code reaches the counter through this static pointer, which must point to the scene's
  // counter once the first frame has run.
  ASSERT_EQ(ObjectCounter::instence, &counter);
  for (int k = 0; k < 3; ++k) counter.OnDecrease();
  EXPECT_FALSE(gsm->First_levelCompletedScreen->activeSelf());
  counter.OnDecrease();
  EXPECT_EQ(counter.left(), 1);
  EXPECT_TRUE(gsm->First_levelCompletedScreen->activeSelf());
  // Closed by hand, otherwise the screen left open by the fourth decrease would satisfy the last
  // check.
  gsm->First_levelCompletedScreen->SetActive(false);
  counter.OnDecrease();
  EXPECT_TRUE(gsm->First_levelCompletedScreen->activeSelf()) << "every later decrease wins again";
}

// Counts objects tagged "Enemies" that are switched on, and counts again as frames pass: turning
// one of the three off brings the label to 2 with the next frame.
TEST_F(HudPiecesTest, EnemyCountShowsTheEnemiesOfTheScene) {
  Build({LevelSpec{}});
  SceneObject& o = engine.CreateObject("Count");
  auto& count = o.AddComponent<totalEnemies>();
  count.totalenemis = Ref<Text>(&o.AddComponent<Text>());
  count.HIDEARROW = Ref<SceneObject>(&engine.CreateObject("Arrow", &o));
  for (int k = 0; k < 3; ++k) engine.CreateObject("Zombie").tag = "Enemies";
  Start();
  EXPECT_FALSE(count.HIDEARROW->activeSelf());
  EXPECT_EQ(count.totalenemis->text, "3");
  engine.FindWithTag("Enemies")->SetActive(false);
  Frames(1);
  EXPECT_EQ(count.totalenemis->text, "2");
}

TEST_F(HudPiecesTest, MapOpensOnceAndShowsItsButtonsASecondAfterClosing) {
  SceneObject& hud = engine.CreateObject("Hud");
  auto& map = hud.AddComponent<MapEffect>();
  auto part = [&](const char* name) { return Ref<SceneObject>(&engine.CreateObject(name, &hud)); };
  map.Map = part("Map");
  map.Map->AddComponent<Animator>();
  map.ObjectivePanal = part("Objective");
  map.ObjectivePanal->AddComponent<Animator>();
  map.MapButtonObject = part("MapButton");
  map.RightArrows = part("Right");
  map.LeftArrows = part("Left");
  // The opening button sits on the small map button and the closing one on the map itself. Both
  // references must be set before the first frame, after which their clicks are expected to work.
  map.MapOpenButton = Ref<Button>(&map.MapButtonObject->AddComponent<Button>());
  map.MapClosingButton = Ref<Button>(&map.Map->AddComponent<Button>());
  Frames(1);
  EXPECT_TRUE(map.Isopened) << "the map starts open";
  EXPECT_FALSE(map.MapButtonObject->activeSelf());
  map.MapClosingButton->Click();
  EXPECT_FALSE(map.Isopened);
  EXPECT_EQ(map.Map->GetComponent<Animator>()->lastTrigger(), "Closing");
  // The buttons wait a second for the closing to play: still hidden at 0.9 seconds, visible at
  // 1.1.
  RunFor(0.9);
  EXPECT_FALSE(map.RightArrows->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(map.MapButtonObject->activeSelf());
  EXPECT_TRUE(map.LeftArrows->activeSelf());
  map.MapOpenButton->Click();
  // The click has already opened the map, so this second request must be ignored. A repeated
  // opening would raise the count of triggers to 3.
  map.OpenMap();
  EXPECT_EQ(LogCount("Animator Objective: trigger Opening"), 2) << "once at start, once now";
  EXPECT_FALSE(map.MapButtonObject->activeSelf());
}

// Also shows that the name is looked up when the player is found and then kept, while health is
// read anew as frames pass.
TEST_F(HudPiecesTest, PlayerHealthBarFollowsThePlayerAndHidesWhenDead) {
  Build({LevelSpec{}});
  SceneObject& o = engine.CreateObject("HealthBar1");
  auto& bar = o.AddComponent<HealthBar1>();
  bar.BackgroundRect =
      Ref<RectTransform>(&engine.CreateObject("Back", &o).AddComponent<RectTransform>());
  bar.FillRect = Ref<RectTransform>(&engine.CreateObject("Fill", &o).AddComponent<RectTransform>());
  bar.Name = Ref<Text>(&engine.CreateObject("Name", &o).AddComponent<Text>());
  Start();
  ASSERT_EQ(bar.Target.get(), gsm->currentPlayer.get());
  auto* health = gsm->currentPlayer->GetComponent<HealthComponent>();
  health->Health = 25;
  Frames(1);
  // The fill is drawn by moving its right anchor: a health of 25 gives 0.25 of the full width,
  // with the height left whole.
  EXPECT_FLOAT_EQ(bar.FillRect->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(bar.FillRect->anchorMax.y, 1);
  EXPECT_EQ(bar.Name->text, "Player") << "without a name component, the object's name";
  // Adding the name is not enough while the bar still holds the player it found earlier, so the
  // tag is taken away for one frame and given back to force a new lookup.
  gsm->currentPlayer->AddComponent<CharacterName>().Name = "Jack";
  gsm->currentPlayer->tag = "Untagged";
  Frames(1);  // a frame without a player drops the cached one
  gsm->currentPlayer->tag = "Player";
  Frames(1);
  EXPECT_EQ(bar.Name->text, "Jack");
  health->Health = 0;
  Frames(1);
  // At zero health the fill, the background and the name are each switched off, not just drawn
  // empty.
  EXPECT_FALSE(bar.FillRect->object().activeSelf());
  EXPECT_FALSE(bar.BackgroundRect->object().activeSelf());
  EXPECT_FALSE(bar.Name->object().activeSelf());
}

// One button is shown at a time until the last has been pressed. That press brings all of them
// back and removes the dummies and animations.
TEST_F(HudPiecesTest, PressFireStepsThroughTheHintButtonsThenShowsThemAll) {
  SceneObject& o = engine.CreateObject("Hints");
  auto& hints = o.AddComponent<TestBehave>();
  for (int k = 0; k < 3; ++k) {
    hints.buttons.emplace_back(&engine.CreateObject("Button" + std::to_string(k), &o));
    hints.buttonDumy.emplace_back(&engine.CreateObject("Dummy", &o));
    hints.animation.emplace_back(&engine.CreateObject("Animation", &o));
  }
  Frames(1);
  // One digit per button in list order, so "010" means that just the middle button is shown.
  auto shown = [&] {
    std::string s;
    for (auto& b : hints.buttons) s += b->activeSelf() ? '1' : '0';
    return s;
  };
  hints.DisableButtons();
  EXPECT_EQ(shown(), "100");
  hints.PressFire();
  EXPECT_EQ(shown(), "010");
  hints.PressFire();
  EXPECT_EQ(shown(), "001");
  hints.PressFire();
  EXPECT_EQ(shown(), "111");
  // The removal is checked after a frame has passed, so that pending removals have taken place.
  Frames(1);
  EXPECT_FALSE(hints.buttonDumy[0]);
  EXPECT_FALSE(hints.animation[2]);
  // Hidden by hand so that an extra press which wrongly showed the buttons again would be noticed.
  hints.buttons[1]->SetActive(false);
  hints.PressFire();
  EXPECT_EQ(shown(), "101") << "past the end a press does nothing";
  // Enabling works on the index set here: button 1 comes back and "101" turns into "111".
  hints.FireIndexNumber = 1;
  hints.EnableFirButton();
  EXPECT_EQ(shown(), "111");
}

class TurningPiecesTest : public LaunchFixture {};

// The sign starts facing +Z with the camera along +X, so the dot product starts at 0 and reaches 1
// when it faces the camera. The label has no damping and must be exact after the first step.
TEST_F(TurningPiecesTest, LookAtCameraTurnsByStepsAndLockAtPlayerFacesTheCamera) {
  SceneObject& camera = engine.CreateObject("Camera");
  camera.tag = "MainCamera";
  camera.transform.localPosition = Vec3(10, 0, 0);
  SceneObject& sign = engine.CreateObject("Sign");
  auto& look = sign.AddComponent<LookAtCamera>();
  look.objectToLook = Ref<SceneObject>(&camera);
  SceneObject& label = engine.CreateObject("Label");
  label.transform.localPosition = Vec3(0, 0, 5);
  label.AddComponent<LockAtPlayer>();
  RunFor(0.02);  // one physics step
  const float first = glm::dot(sign.transform.forward(), Vec3(1, 0, 0));
  EXPECT_GT(first, 0.05f) << "it has started to turn";
  EXPECT_LT(first, 0.9f) << "but only by frame time x damping";
  // From (0, 0, 5) to the camera at (10, 0, 0) the direction is (10, 0, -5).
  EXPECT_NEAR(glm::dot(label.transform.forward(), glm::normalize(Vec3(10, 0, -5))), 1, 1e-4);
  RunFor(2);
  EXPECT_NEAR(glm::dot(sign.transform.forward(), Vec3(1, 0, 0)), 1, 1e-3);
}

// No frame is run: both effects must happen during the switch-on itself. The panel and the picture
// lie outside the switched object, so their changes come from the components and are not inherited
// from it.
TEST_F(TurningPiecesTest, NoticesAndColourTakeEffectWhenTheyComeOn) {
  SceneObject& o = engine.CreateObject("Hud");
  o.SetActive(false);
  auto& money = o.AddComponent<MoneyAddAnimation>();
  money.MoneyADDTextPanal = Ref<SceneObject>(&engine.CreateObject("Panel"));
  auto& tint = o.AddComponent<SettingAlphaObjective>();
  tint.img = Ref<Image>(&engine.CreateObject("Picture").AddComponent<Image>());
  tint.c = Color{1, 0.5f, 0, 0.25f};
  o.SetActive(true);
  EXPECT_FALSE(money.MoneyADDTextPanal->activeSelf());
  EXPECT_EQ(tint.img->color, (Color{1, 0.5f, 0, 0.25f}));
  // Brings back the panel that the switch-on has just hidden, again without waiting for a frame.
  money.ShowMoneyText(150);
  EXPECT_TRUE(money.MoneyADDTextPanal->activeSelf());
}

}  // namespace
}  // namespace outbreak
