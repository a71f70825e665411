/*
 * Supplies the bar's share from the health component; a character without one gives no value
 * rather than zero.
 */
#include "platform/kit/health_bar.h"

#include "platform/kit/health_component.h"

namespace outbreak {

std::optional<float> HealthBar::Share(const SceneObject& character) const {
  const HealthComponent* health = character.GetComponent<HealthComponent>();
  if (!health) return std::nullopt;
  return ShareOf(health->Health, health->MaxHealth);
}

OUTBREAK_COMPONENT(HealthBar)

}  // namespace outbreak
