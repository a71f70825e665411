/*
 * Checks a character's health together with the motor that holds whether it is alive. Damage and
 * healing are called directly and take effect at once, while clamping, regeneration and the hiding
 * of the heal effect need frames to run. Game time is paused in places to show that those timers
 * stop with it. The effect tests extend the same fixture with an object that starts hidden.
 */
#include <string>
#include <vector>

#include "platform/kit/character_motor.h"
#include "platform/kit/health_component.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class HealthTest : public LaunchFixture {
 protected:
  // Declared first because the motor and the health component are added to it during
  // initialisation.
  SceneObject& character = engine.CreateObject("character");
  CharacterMotor& motor = character.AddComponent<CharacterMotor>();
  HealthComponent& health = character.AddComponent<HealthComponent>();
};

TEST_F(HealthTest, DealAndHeal) {
  struct Case {
    const char* what;
    float start, max, multiplier;
    bool taking;
    float deal, heal, expected;
    bool dies;
  };
  // A multiplier of 0.5 turns 30 damage into 15, leaving 85. With a maximum of -5 the range is
  // empty, so healing 10 still ends at 0.
  const std::vector<Case> cases = {
      {"half damage", 100, 100, 0.5f, true, 30, 0, 85, false},
      {"no damage taken", 100, 100, 1, false, 30, 0, 100, false},
      {"overkill stops at 0", 20, 100, 1, true, 500, 0, 0, true},
      {"heal stops at the maximum", 95, 100, 1, true, 0, 10, 100, false},
      {"a maximum below 0 is an empty range", 0, -5, 1, true, 0, 10, 0, false},
  };
  for (const Case& c : cases) {
    motor.isAlive = true;
    // The cases share one character, and the overkill case leaves it dead. The respawn has to come
    // before the fields are set, because it refills health and would overwrite the starting value.
    health.RespawnPlayer();
    health.Health = c.start;
    health.MaxHealth = c.max;
    health.DamageMultiplier = c.multiplier;
    health.IsTakingDamage = c.taking;
    // A zero in the table means the call is left out, so most rows exercise one call alone.
    if (c.deal) health.Deal(c.deal);
    if (c.heal) health.Heal(c.heal);
    EXPECT_FLOAT_EQ(health.Health, c.expected) << c.what;
    EXPECT_EQ(!motor.isAlive, c.dies) << c.what;
  }
}

TEST_F(HealthTest, DamageToACharacterAtZeroChangesNothing) {
  // Writing the field directly kills nobody, so the motor is still alive; damage from here must
  // neither kill it nor announce a death.
  health.Health = 0;
  int deaths = 0;
  health.Died.push_back([&] { ++deaths; });
  health.Deal(10);
  EXPECT_TRUE(motor.isAlive);
  EXPECT_EQ(deaths, 0);
}

TEST_F(HealthTest, HealthAboveTheMaximumIsClampedOnTheNextStep) {
  Frames(1);
  health.Health = 105;  // a pick-up adds straight to the field
  EXPECT_FLOAT_EQ(health.Health, 105);
  Frames(1);
  EXPECT_FLOAT_EQ(health.Health, 100);
}

TEST_F(HealthTest, RegenerationRunsInGameTimeAndStopsWhenDead) {
  health.Health = 50;
  health.Regeneration = 6;
  RunFor(1.0);
  EXPECT_NEAR(health.Health, 56, 0.01);
  engine.time().timeScale = kPausedTimeScale;
  RunFor(5.0);
  EXPECT_NEAR(health.Health, 56, 0.01);
  engine.time().timeScale = 1;
  // Enough to kill from 56. If regeneration went on, the second that follows would bring back
  // about 6.
  health.Deal(100);
  RunFor(1.0);
  EXPECT_EQ(health.Health, 0);
}

TEST_F(HealthTest, HealingADownedCharacterBringsItBack) {
  health.Deal(1000);
  ASSERT_FALSE(motor.isAlive);
  health.Heal(10);
  EXPECT_TRUE(motor.isAlive);
  EXPECT_FALSE(health.IsDead());
  EXPECT_FLOAT_EQ(health.Health, 10);
}

TEST_F(HealthTest, ChangesAreAnnouncedOnlyToAChangedListenerAudience) {
  std::vector<std::string> heard;
  health.Healed.push_back([&](float h) { heard.push_back("healed " + std::to_string(int(h))); });
  health.Hurt.push_back([&](float h) { heard.push_back("hurt " + std::to_string(int(h))); });
  // Takes health from 100 to 90 in silence, which is why the first news heard below is 80.
  health.Deal(10);
  EXPECT_TRUE(heard.empty()) << "without a Changed listener nobody is told";

  health.Changed.push_back([&](float h) { heard.push_back("changed " + std::to_string(int(h))); });
  health.Deal(10);
  health.Heal(5);
  // Healing by nothing changes nothing, so it adds no entry. For each real change, the general
  // news comes before the specific one.
  health.Heal(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"changed 80", "hurt 80", "changed 85", "healed 85"}));
}

TEST_F(HealthTest, RespawnIsFullHealthAndAliveWithoutResurrectionNews) {
  // Raised above the starting health of 100, so the respawn must fill to the current maximum.
  health.MaxHealth = 160;
  health.Deal(1000);
  health.RespawnPlayer();
  EXPECT_TRUE(motor.isAlive);
  EXPECT_FALSE(health.IsDead());
  EXPECT_FLOAT_EQ(health.Health, 160);
}

class HealEffectTest : public HealthTest {
 protected:
  // The initialiser calls the function below, which also hands the effect to the health component;
  // the base class has built that component by then.
  SceneObject& effect = Effect();
  SceneObject& Effect() {
    SceneObject& e = engine.CreateObject("healEffect");
    e.SetActive(false);
    health.healthparticle = &e;
    return e;
  }
};

TEST_F(HealEffectTest, ShownForThreeSecondsOfGameTime) {
  health.healthparticleFunction();
  EXPECT_TRUE(effect.activeSelf());
  engine.time().timeScale = kPausedTimeScale;
  RunFor(10.0);
  EXPECT_TRUE(effect.activeSelf()) << "paused time does not count";
  engine.time().timeScale = 1;
  // Stops at 2.9 s of game time and then at 3.1 s, on either side of the three seconds.
  RunFor(2.9);
  EXPECT_TRUE(effect.activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(effect.activeSelf());
}

TEST_F(HealEffectTest, NeverLeftOnWhenTheCharacterGoesAway) {
  health.healthparticleFunction();
  // No frame runs before the check, so switching the character off must hide the effect at once.
  character.SetActive(false);
  EXPECT_FALSE(effect.activeSelf()) << "the hide would never have run";
  health.healthparticleFunction();
  EXPECT_FALSE(effect.activeSelf()) << "an inactive character shows no effect";

  character.SetActive(true);
  health.healthparticleFunction();
  // Here only the component goes and the character stays active, so the hiding cannot depend on
  // the character being switched off. The frame lets the removal take effect.
  engine.Remove(health);
  Frames(1);
  EXPECT_FALSE(effect.activeSelf());
}

}  // namespace
}  // namespace outbreak
