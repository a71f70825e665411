/*
 * Works out the bar's share from the character's motor, or gives no value when the object carries
 * none.
 */
#include "platform/kit/stamina_bar.h"

#include "platform/kit/character_motor.h"

namespace outbreak {

std::optional<float> StaminaBar::Share(const SceneObject& character) const {
  const CharacterMotor* motor = character.GetComponent<CharacterMotor>();
  if (!motor) return std::nullopt;
  return ShareOf(motor->Stamina, motor->MaxStamina);
}

OUTBREAK_COMPONENT(StaminaBar)

}  // namespace outbreak
