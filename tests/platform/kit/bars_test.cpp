/*
 * Checks that the health and stamina bars turn the followed character's values into a fill between
 * 0 and 1, and that they hold their last fill when the source disappears. The bars sit on objects
 * of their own and find the character through Target, so they outlive it; a frame must run before
 * a changed value shows.
 */
#include <vector>

#include "platform/kit/character_motor.h"
#include "platform/kit/health_bar.h"
#include "platform/kit/health_component.h"
#include "platform/kit/stamina_bar.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class BarsTest : public LaunchFixture {
 protected:
  template <class Bar>
  Bar& MakeBar(const char* name) {
    SceneObject& o = engine.CreateObject(name);
    Bar& bar = o.AddComponent<Bar>();
    bar.Fill = &o.AddComponent<Image>();
    bar.Target = &character;
    return bar;
  }

  // Declared before the bars because MakeBar stores its address in Target.
  SceneObject& character = engine.CreateObject("player");
  CharacterMotor& motor = character.AddComponent<CharacterMotor>();
  HealthComponent& health = character.AddComponent<HealthComponent>();
  HealthBar& healthBar = MakeBar<HealthBar>("healthBar");
  StaminaBar& staminaBar = MakeBar<StaminaBar>("staminaBar");
};

TEST_F(BarsTest, FillsShowTheFollowedCharactersShare) {
  struct Case {
    float health, maxHealth, stamina, maxStamina;
    float healthFill, staminaFill;
  };
  const std::vector<Case> cases = {
      {50, 200, 30, 100, 0.25f, 0.3f},
      {0, 100, 100, 100, 0, 1},
      {10, 0, 5, -1, 0, 0},  // no full amount: an empty bar, not a division by zero
  };
  for (const Case& c : cases) {
    health.Health = c.health;
    health.MaxHealth = c.maxHealth;
    // Keeps the health from creeping up during the frame, which would spoil the exact share, such
    // as 50 / 200 = 0.25.
    health.Regeneration = 0;
    motor.Stamina = c.stamina;
    motor.MaxStamina = c.maxStamina;
    Frames(1);
    EXPECT_FLOAT_EQ(healthBar.Fill->fillAmount, c.healthFill) << c.health << "/" << c.maxHealth;
    EXPECT_FLOAT_EQ(staminaBar.Fill->fillAmount, c.staminaFill) << c.stamina << "/" << c.maxStamina;
  }
}

TEST_F(BarsTest, WithNothingToFollowTheFillStaysAsItWas) {
  health.Health = 40;
  Frames(1);
  // Only the component goes here, while the character stays, so the bar has a target without
  // health and must keep 40 / 100.
  engine.Remove(health);
  Frames(1);
  EXPECT_FLOAT_EQ(healthBar.Fill->fillAmount, 0.4f);
  engine.Remove(character);
  Frames(2);
  EXPECT_FLOAT_EQ(healthBar.Fill->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(staminaBar.Fill->fillAmount, 1);
}

}  // namespace
}  // namespace outbreak
