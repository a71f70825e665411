// Edge cases of the trigger props and cut-scene controllers in a small level built in code.
#include <gtest/gtest.h>

#include "platform/effects/tween.h"
#include "platform/kit/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "scripting/activate_propeties.h"
#include "scripting/air_con_fan.h"
#include "scripting/cutscene_machinelevel3.h"
#include "scripting/disable_object.h"
#include "scripting/door_open.h"
#include "scripting/drop_script.h"
#include "scripting/enable_object.h"
#include "scripting/jump_my_script.h"
#include "scripting/level14_cut_scene_controller.h"
#include "scripting/level18_controller.h"
#include "scripting/machine_gun_enable.h"
#include "scripting/open_gate_button.h"
#include "scripting/pick_script.h"
#include "scripting/ping_pong_scale.h"
#include "scripting/rotation_controller.h"
#include "tests/scripting/chain_scene.h"

namespace outbreak {

// Counts physics steps, for zones that fill by the step.
class StepCounter : public Component {
 public:
  int count = 0;
  void OnPhysicsStep() override { count += 1; }
  static void Describe(Reflect<StepCounter>&) {}
};
OUTBREAK_COMPONENT(StepCounter)

namespace {

// The tests build their props around the scene from ChainScene, wire component references by hand,
// then step frames and check what is active, so a new prop needs its references set before the
// moment it acts on.
class PropsTest : public ChainScene {
 protected:
  PropsTest() { Build(0); }

  // A trigger zone of 2 m, well away from the player's waiting place.
  SceneObject& Zone(const std::string& name, Vec3 at) {
    SceneObject& zone = engine.CreateObject(name, scene);
    zone.transform.localPosition = at;
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3(2.0f);
    return zone;
  }
  SceneObject& Thing(const std::string& name, bool active = true) {
    SceneObject& o = engine.CreateObject(name, scene);
    // The active state is set before the caller adds components, so with `active` false they join
    // an object that is already off.
    o.SetActive(active);
    return o;
  }
  Image& Bar(const std::string& name) {
    Image& image = Thing(name).AddComponent<Image>();
    // Starting from zero lets a test wait for the first nonzero value and take that as the first
    // filling step.
    image.fillAmount = 0;
    return image;
  }
  SceneObject& Enemy() {
    SceneObject& e = Thing("Enemy");
    e.tag = "Enemies";
    return e;
  }
  // Runs frames until `n` more physics steps have run.
  void Steps(int n) {
    // Counts from the current value, since the counter has been running since the object was made.
    // Whole frames are run, so exact checks such as 265 steps and then 1 need frames that hold at
    // most one physics step.
    const int before = steps.count;
    while (steps.count - before < n) Frames(1);
  }
  // Member initializers run before the constructor body, so this object is made before Build(0)
  // and, unlike the helpers' objects, is given no scene.
  StepCounter& steps = engine.CreateObject("Steps").AddComponent<StepCounter>();
};

TEST_F(PropsTest, MachineGunZoneCollectsAfter267StepsAndLosesProgressWhenLeft) {
  SceneObject& zone = Zone("GunZone", Vec3(20, 0, 0));
  auto& gun = zone.AddComponent<MAchineGunEnable>();
  Image& fill = Bar("Bar");
  gun.sliderImage = Ref<Image>(&fill);
  gun.SliderEnable = Ref<SceneObject>(&fill.object());
  SceneObject& next = Thing("Next", false);
  gun.EnableOtherObject = Ref<SceneObject>(&next);
  Start(10);

  // Half full is deep enough to show real progress, about 167 steps at 0.003 each, yet short of
  // collecting, so leaving now has something to lose.
  MoveTo(zone);
  while (fill.fillAmount < 0.5f) Frames(1);
  EXPECT_TRUE(fill.object().activeSelf());
  MoveAway();
  Frames(3);
  EXPECT_EQ(static_cast<float>(fill.fillAmount), 0);
  EXPECT_FALSE(fill.object().activeSelf());

  // Back in from nothing: the first step fills 0.003, and 266 more are needed.
  MoveTo(zone);
  while (fill.fillAmount == 0) Frames(1);
  // With the step the loop waited for, this makes 266 steps and a fill of about 0.798; the next
  // brings it to about 0.801, and collecting has to happen exactly between the two.
  Steps(265);
  EXPECT_TRUE(zone.activeSelf());
  EXPECT_FALSE(next.activeSelf());
  Steps(1);
  EXPECT_FALSE(zone.activeSelf());
  EXPECT_TRUE(next.activeSelf());
  EXPECT_TRUE(Slot(10, 2).activeSelf());
  // The panel shown on collecting hides by itself, within 3.1 seconds.
  RunFor(3.1);
  EXPECT_FALSE(Slot(10, 2).activeSelf());
}

// Both scripts share the static members of pickScript: a delivery in the drop zone raises
// `pickScript::i`, which outlives the level's objects. Three deliveries follow a single filled
// pick here, so a delivery does not need a pick of its own.
TEST_F(PropsTest, BoxesCountAcrossZonesAndASecondPlayPastTheLastBoxIsQuiet) {
  SceneObject& pickZone = Zone("Pick", Vec3(20, 0, 0));
  SceneObject& dropZone = Zone("Drop", Vec3(-20, 0, 0));
  auto& pick = pickZone.AddComponent<pickScript>();
  auto& drop = dropZone.AddComponent<DropScript>();
  Image& fill = Bar("Bar");
  pick.Fillimage = Ref<Image>(&fill);
  // The bar's image and the object to show or hide are the same object, as in the gun test.
  pick.image = Ref<SceneObject>(&fill.object());
  for (int k = 0; k < 3; ++k) {
    pick.PickBoxes.emplace_back(&Thing("Box" + std::to_string(k)));
    drop.DropBoxes.emplace_back(&Thing("Dropped" + std::to_string(k), false));
  }
  Start(17);

  MoveTo(pickZone);
  while (fill.fillAmount == 0) Frames(1);
  // The wait above used one step, so this is step 400 and the box is still there; step 401 takes
  // it.
  Steps(399);
  EXPECT_TRUE(pick.PickBoxes[0]->activeSelf());
  Steps(1);
  EXPECT_FALSE(pick.PickBoxes[0]->activeSelf());
  EXPECT_TRUE(pickScript::firstPick);
  EXPECT_FALSE(pickScript::pickyes);

  // The player has to leave between visits, because a delivery counts on entering the zone and
  // standing still would not give three.
  for (int visit = 0; visit < 3; ++visit) {
    MoveTo(dropZone);
    Frames(3);
    MoveAway();
    Frames(3);
  }
  EXPECT_EQ(pickScript::i, 3);
  for (auto& box : drop.DropBoxes) EXPECT_TRUE(box->activeSelf());
  // The win is delayed: it has not come 1.8 seconds after the last visit but is there by 2.1.
  RunFor(1.8);
  EXPECT_FALSE(LevelCompleted());
  RunFor(0.3);
  EXPECT_TRUE(LevelCompleted());

  // The counters live for the launch: a fourth delivery has no box to show and wins nothing.
  gsm->First_levelCompletedScreen->SetActive(false);
  MoveTo(dropZone);
  Frames(3);
  EXPECT_EQ(pickScript::i, 4);
  // Longer than the delay of the real win, so a second win set off by this delivery would have
  // shown by now.
  RunFor(3);
  EXPECT_FALSE(LevelCompleted());
}

// Each case pairs an EnableObject and a DisableObject on one zone and walks it through enabling, a
// visit and disabling. The pair must act at its own moment and not at an earlier one.
TEST_F(PropsTest, SwitchesActInTheirOwnMoment) {
  struct Case {
    EnableObjects enableMode;
    outbreak::DisableObjects disableMode;
    const char* moment;  // "enabled", "trigger", "disabled"
  };
  const Case cases[] = {
      {EnableObjects::WhenEnabled, outbreak::DisableObjects::WhenEnabled, "enabled"},
      {EnableObjects::Trigger_Enable, outbreak::DisableObjects::Trigger_Disable, "trigger"},
      {EnableObjects::WhenDisabled, outbreak::DisableObjects::WhenDisabled, "disabled"}};
  Start(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    SceneObject& shown = Thing("Shown", false);
    SceneObject& hidden = Thing("Hidden");
    SceneObject& zone = Zone("Switch", Vec3(0, 0, 30));
    // The zone stays off while it is wired, so that turning it on below happens with targets and
    // modes already set; otherwise the "enabled" case would act before it had an object to switch.
    zone.SetActive(false);
    auto& on = zone.AddComponent<EnableObject>();
    on.Object = Ref<SceneObject>(&shown);
    on.enableObjects = c.enableMode;
    auto& off = zone.AddComponent<DisableObject>();
    off.Object = Ref<SceneObject>(&hidden);
    off.DisableObjects = c.disableMode;
    zone.SetActive(true);
    Frames(2);
    const bool atEnable = std::string(c.moment) == "enabled";
    EXPECT_EQ(shown.activeSelf(), atEnable);
    EXPECT_EQ(hidden.activeSelf(), !atEnable);
    MoveTo(zone);
    Frames(3);
    MoveAway();
    Frames(3);
    // A switch made at enabling must survive the visit, so this holds for "enabled" and "trigger";
    // "disabled" is still waiting.
    const bool byTrigger = atEnable || std::string(c.moment) == "trigger";
    EXPECT_EQ(shown.activeSelf(), byTrigger);
    zone.SetActive(false);
    // By now every mode has had its moment, so all three cases end alike.
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    // The next case uses the same names and the same spot, so this one's objects are removed
    // first.
    engine.Remove(zone);
    engine.Remove(shown);
    engine.Remove(hidden);
    Frames(1);
  }
}

TEST_F(PropsTest, ADroppedWeaponRestsOnTheFloorAndTeachesOnlyAtItsStep) {
  Prefs::SetInt(keys::IsTutorial, 4);
  SceneObject& rifle = Thing("Rifle");
  rifle.transform.localPosition = Vec3(0, 3, 40);
  auto& body = rifle.AddComponent<Rigidbody>();
  auto& sphere = rifle.AddComponent<SphereCollider>();
  rifle.AddComponent<ActivatePropeties>().ActivateProperty = Weapons::Rifle;
  SceneObject& floor = Thing("Floor");
  floor.tag = "Floor";
  // The box is 1 m high and centred at -0.5, which puts its top at height 0, 3 m below the rifle's
  // starting point.
  floor.transform.localPosition = Vec3(0, -0.5f, 40);
  floor.AddComponent<BoxCollider>().size = Vec3(10, 1, 10);
  Start(0);
  // Turning into a trigger marks the landing. A trigger no longer rests on the floor, so the body
  // must also become kinematic and lose gravity or it would sink through.
  EXPECT_TRUE(RunUntil([&] { return sphere.isTrigger; }, 3));
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(body.useGravity);

  MoveTo(rifle);
  Frames(3);
  EXPECT_FALSE(rifle.activeSelf());
  // The stored step is still 4 after the pickup, so taking the rifle at another step does not move
  // the tutorial on.
  EXPECT_EQ(Prefs::GetInt(keys::IsTutorial), 4);
}

TEST_F(PropsTest, PingPongScaleGrowsOnceUnlessAskedToPulse) {
  Start(11);
  for (bool pulse : {false, true}) {
    SCOPED_TRACE(pulse);
    SceneObject& alarm = Thing("Alarm");
    // Kept off until the sizes, time and mode are set, so the script starts with these values
    // rather than its defaults.
    alarm.SetActive(false);
    auto& scale = alarm.AddComponent<PingPongScale>();
    scale.xNewScl = scale.yNewScl = scale.zNewScl = 2;
    scale.scalingtime = 1;
    scale.Istrue = pulse;
    alarm.SetActive(true);
    RunFor(1);
    EXPECT_NEAR(alarm.transform.localScale.x, 2, 0.05f);
    RunFor(1);  // a pulse is back at its start size one period later
    EXPECT_NEAR(alarm.transform.localScale.x, pulse ? 1 : 2, 0.1f);
    // A pulse repeats, so its tween is still on the object after two seconds; the single growth
    // has removed its own.
    EXPECT_EQ(alarm.GetComponents<Tween>().size(), pulse ? 1u : 0u);
    engine.Remove(alarm);
    Frames(1);
  }
}

// Both controllers react to how many enemies are active. With four the machine point is hidden,
// with three it shows, and the first checkpoint waits until one is left.
TEST_F(PropsTest, FewEnemiesKeepTheMachinePointShownAndOneLeftReleasesLevel13sCheckpoint) {
  SceneObject& machine = Zone("Machine", Vec3(0, 0, 30));
  auto& cutscene = machine.AddComponent<cutsceneMachinelevel3>();
  SceneObject& point = Thing("Point", false);
  cutscene.enable_CheckPoint = Ref<SceneObject>(&point);
  auto& level14 = Thing("Scene").AddComponent<level14CutSceneController>();
  SceneObject& first = Thing("FirstPoint", false);
  level14.FirstCheckPoint = Ref<SceneObject>(&first);
  std::vector<SceneObject*> enemies;
  for (int k = 0; k < 4; ++k) enemies.push_back(&Enemy());
  Start(2);
  EXPECT_FALSE(point.activeSelf());
  enemies[0]->SetActive(false);
  Frames(1);
  EXPECT_TRUE(point.activeSelf());
  // The machine trigger hides it, and the next frame with few enemies shows it again.
  MoveTo(machine);
  Frames(3);
  EXPECT_TRUE(point.activeSelf());
  // Three enemies are enough for the machine point but still too many for this one.
  EXPECT_FALSE(first.activeSelf());
  enemies[1]->SetActive(false);
  enemies[2]->SetActive(false);
  Frames(1);
  EXPECT_TRUE(first.activeSelf());
  first.SetActive(false);
  enemies[1]->SetActive(true);
  enemies[2]->SetActive(false);
  Frames(2);
  EXPECT_FALSE(first.activeSelf());  // once per level run
}

// Each list holds one box but each function is called three times, so the later calls run past the
// end of the lists and must do no harm.
TEST_F(PropsTest, BoxControllerAndZombieJumpStayInsideTheirScene) {
  auto& boxes = Thing("Boxes").AddComponent<level18Controller>();
  SceneObject& box = Thing("Box");
  boxes.PickBoxes.emplace_back(&box);
  boxes.DropBoxes.emplace_back(&box);
  SceneObject& zombie = Thing("Zombie");
  zombie.transform.localPosition = Vec3(0, 1, 60);
  auto& animator = zombie.AddComponent<Animator>();
  // The script sits on a child while the animator is on the parent, and the test never assigns
  // `zombieAnimator`; the script has to find it.
  auto& jump = engine.CreateObject("Eyes", &zombie).AddComponent<jumpMyScript>();
  SceneObject& block = Thing("Block");
  block.tag = "Block";
  // The near face is at z = 61.5 - 0.25 = 61.25, so the block stands 1.25 m ahead of the zombie at
  // the same height.
  block.transform.localPosition = Vec3(0, 1, 61.5f);
  block.AddComponent<BoxCollider>().size = Vec3(1, 1, 0.5f);
  Start(17);
  for (int k = 0; k < 3; ++k) {
    boxes.PickboxesFunction();
    boxes.DropboxesFunction();
  }
  EXPECT_EQ(boxes.counter(), 3);
  EXPECT_FALSE(box.activeSelf());
  Frames(5);
  EXPECT_EQ(animator.state(), "Jump");
  // The block stays in front for all five frames, yet the find is logged once.
  EXPECT_EQ(LogCount("Got It"), 1);
  EXPECT_NE(jump.zombieAnimator.get(), nullptr);
}

TEST_F(PropsTest, AKeyOpensItsGateAndLetsThePlayerThrough) {
  SceneObject& key = Zone("Key", Vec3(20, 0, 0));
  auto& button = key.AddComponent<OpenGateButton>();
  SceneObject& model = Thing("KeyModel");
  button.Key = Ref<SceneObject>(&model);
  SceneObject& gate = Thing("Gate");
  gate.transform.localPosition = Vec3(20, 0, 20);
  auto& bar = gate.AddComponent<BoxCollider>();
  auto& opener = gate.AddComponent<DoorOpen>();
  SceneObject& leaf = engine.CreateObject("Leaf", &gate);
  auto& animator = leaf.AddComponent<Animator>();
  // The two Door fields differ: the button's names the gate that carries DoorOpen, while
  // DoorOpen's names the leaf that carries the animator.
  opener.Door = Ref<SceneObject>(&leaf);
  button.Door = Ref<SceneObject>(&gate);
  Start(7);
  // The gate is 20 m away from the key, so only the key can have opened it.
  MoveTo(key);
  Frames(3);
  EXPECT_FALSE(model.activeSelf());
  EXPECT_EQ(animator.lastTrigger(), "Opening");
  // The leaf merely animates; switching off the gate's own collider is what clears the way.
  EXPECT_FALSE(bar.enabled());
}

TEST_F(PropsTest, SpinnersTurnAtTheirRates) {
  SceneObject& fan = Thing("Fan");
  fan.AddComponent<AirConFan>().speed = 45;
  SceneObject& sign = Thing("Sign");
  auto& spin = sign.AddComponent<RotationController>();
  spin.speedX = spin.speedZ = 0;  // 40 degrees a second about its own up axis
  Start(8);
  RunFor(1);
  // One frame at 60 a second turns the fan 0.75 degrees, so the tolerance allows for about two
  // frames of drift.
  EXPECT_NEAR(fan.transform.eulerAngles().z, 45, 1.5f);
  EXPECT_NEAR(sign.transform.eulerAngles().y, 40, 1.5f);
}

}  // namespace
}  // namespace outbreak
