/*
 * Checks CharacterMotor as the hub of a character: it equips slots of the inventory, holds and
 * throws a grenade, passes death and resurrection on to health and actor, and walks on input. The
 * fixture makes a bare character with a motor, and each test adds just the components it needs.
 * The throw and start rules are callbacks shared by all motors, which tests set to watch or steer
 * them.
 */
#include <vector>

#include "platform/kit/actor.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_input.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class MotorTest : public LaunchFixture {
 protected:
  SceneObject& character = engine.CreateObject("character");
  SceneObject& fists = engine.CreateObject("fists", &character);
  SceneObject& pistol = engine.CreateObject("pistol", &character);
  CharacterMotor& motor = character.AddComponent<CharacterMotor>();

  CharacterInventory& GiveInventory() {
    auto& inv = character.AddComponent<CharacterInventory>();
    inv.Weapons = {{}, {&fists, {}}, {&pistol, {}}};
    return inv;
  }
  void TearDown() override {
    // Both rules are static and the throw rule captures a test's local counter, so they are
    // cleared before the next test.
    CharacterMotor::SetStartRule(nullptr);
    CharacterMotor::SetThrowRule(nullptr);
  }
};

TEST_F(MotorTest, EquipTakesOnlySlotsTheInventoryHas) {
  struct Case {
    bool inventory;
    int from;
    int slot;
    bool ok;
    int after;
    const SceneObject* inHand;
  };
  GiveInventory();
  // Rows run in order on one character. The inventory is taken away at the first row that wants
  // none and is not given back, so the rows without it must come last. Slot 3 is one past the end
  // of the three slots, and a refused slot leaves the old one equipped. Slot 0, empty hands, is
  // accepted even with no inventory.
  const std::vector<Case> cases = {
      {true, 0, 2, true, 2, &pistol},   {true, 1, 3, false, 1, &fists},
      {true, 1, -1, false, 1, &fists},  {true, 2, 0, true, 0, nullptr},
      {false, 0, 1, false, 0, nullptr}, {false, 1, 0, true, 0, nullptr},
  };
  for (const Case& c : cases) {
    if (auto* inv = character.GetComponent<CharacterInventory>(); inv && !c.inventory) {
      engine.Remove(*inv);
      // A frame has to pass so that the removal has taken effect before Equip looks for the
      // inventory.
      Frames(1);
    }
    motor.EquippedSlot = c.from;
    EXPECT_EQ(motor.Equip(c.slot), c.ok) << c.from << " -> " << c.slot;
    EXPECT_EQ(motor.EquippedSlot, c.after) << c.from << " -> " << c.slot;
    EXPECT_EQ(motor.RightHandItem(), c.inHand) << c.from << " -> " << c.slot;
  }
}

TEST_F(MotorTest, GrenadeIsTakenOutOnceAndLeavesByCancelOrThrow) {
  int thrown = 0;
  CharacterMotor::SetThrowRule([&](CharacterMotor& m) {
    // The grenade must already be out of the hand when the rule runs, so a rule that asks the
    // motor sees the state after the throw.
    EXPECT_FALSE(m.IsHoldingGrenade());
    ++thrown;
  });
  EXPECT_FALSE(motor.InputThrowGrenade()) << "nothing in hand to throw";
  EXPECT_TRUE(motor.InputTakeGrenade());
  EXPECT_FALSE(motor.InputTakeGrenade()) << "one grenade at a time";
  motor.InputCancelGrenade();
  EXPECT_FALSE(motor.IsHoldingGrenade());
  EXPECT_FALSE(motor.InputThrowGrenade());
  EXPECT_EQ(thrown, 0);
  motor.InputTakeGrenade();
  EXPECT_TRUE(motor.InputThrowGrenade());
  EXPECT_EQ(thrown, 1);
}

TEST_F(MotorTest, DeathAndResurrectionReachHealthAndActorOnce) {
  auto& actor = character.AddComponent<Actor>();
  auto& health = character.AddComponent<HealthComponent>();
  int deaths = 0;
  health.Died.push_back([&] { ++deaths; });

  motor.Die();
  // The second call must change nothing; deaths stays at 1.
  motor.Die();
  EXPECT_FALSE(motor.isAlive);
  EXPECT_FALSE(actor.IsAlive);
  EXPECT_TRUE(health.IsDead());
  EXPECT_EQ(health.Health, 0);
  EXPECT_EQ(deaths, 1);

  motor.InputResurrect();
  EXPECT_TRUE(motor.isAlive);
  EXPECT_TRUE(actor.IsAlive);
  EXPECT_FALSE(health.IsDead());
  // Resurrecting from exactly 0 has to leave health just above it, since a health of 0 counts as
  // dead.
  EXPECT_FLOAT_EQ(health.Health, 0.001f) << "alive, and able to be hurt again";
}

TEST_F(MotorTest, HitMessageReachesTheHealthComponent) {
  auto& health = character.AddComponent<HealthComponent>();
  Hit hit;
  hit.Damage = 30;
  // Send returns how many receivers took the message. The motor is on the same object, so 1 means
  // that health alone answered and the damage was taken once, from 100 to 70.
  EXPECT_EQ(character.Send("OnHit", hit), 1);
  EXPECT_FLOAT_EQ(health.Health, 70);
}

TEST_F(MotorTest, StartRuleRunsOnceBeforeTheFirstFrame) {
  CharacterMotor::SetStartRule([](CharacterMotor& m) {
    if (!m.isEnemy) m.Equip(2);
  });
  GiveInventory();
  SceneObject& zombie = engine.CreateObject("zombie");
  // The zombie has a slot 2 as well, so it stays at slot 0 because the rule skips enemies and not
  // because Equip refused.
  zombie.AddComponent<CharacterInventory>().Weapons.resize(3);
  auto& enemy = zombie.AddComponent<CharacterMotor>();
  enemy.isEnemy = true;
  Frames(1);
  EXPECT_EQ(motor.EquippedSlot, 2);
  EXPECT_EQ(enemy.EquippedSlot, 0);
  // Going back to slot 0 makes a second run of the rule visible: it would equip slot 2 again after
  // the object is switched off and on.
  motor.Unequip();
  character.SetActive(false);
  character.SetActive(true);
  Frames(1);
  EXPECT_EQ(motor.EquippedSlot, 0);
}

TEST_F(MotorTest, WithNoPhysicsWorldItWalksAtItsHeightAndDeadItStands) {
  auto& input = character.AddComponent<ThirdPersonInput>();
  character.transform.localPosition = Vec3(0, 3, 0);
  input.Set("Vertical", 1);
  Frames(60);
  // Sixty frames of full forward input cover 5 m along +Z.
  EXPECT_NEAR(character.transform.position().z, 5, 0.01f);
  EXPECT_FLOAT_EQ(character.transform.position().y, 3) << "nothing to stand on, nothing to fall to";
  motor.Die();
  // The forward input is still set, so it is death alone that must keep the character in place, to
  // the exact position.
  const Vec3 fell = character.transform.position();
  Frames(60);
  EXPECT_EQ(character.transform.position(), fell);
}

}  // namespace
}  // namespace outbreak
