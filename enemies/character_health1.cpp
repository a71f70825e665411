/*
 * A health component that starts full at its own MaxHealth instead of one derived from the level.
 * Its static instance and death count are separate from those of CharacterHealth, so deaths here
 * do not advance that class's count.
 */
#include "enemies/character_health1.h"

namespace outbreak {

CharacterHealth1* CharacterHealth1::instance = nullptr;
int CharacterHealth1::totalKilledEnemies = 0;
int CharacterHealth1::countedScene_ = -1;

CharacterHealth1* CharacterHealth1::Get(const SceneObject* object) {
  if (!object) return nullptr;
  for (auto& c : object->components())
    if (auto* health = dynamic_cast<CharacterHealth1*>(c.get()); health && health->registered())
      return health;
  return nullptr;
}

void CharacterHealth1::OnCreate() {
  RewardingHealth::OnCreate();
  instance = this;
  CountFromLevelStart(&countedScene_, &totalKilledEnemies);
}

void CharacterHealth1::OnRemove() {
  // Only the current holder clears the pointer, so removing an older enemy leaves a newer one
  // reachable.
  if (instance == this) instance = nullptr;
  RewardingHealth::OnRemove();
}

void CharacterHealth1::OnStart() {
  Health = MaxHealth;
}

void CharacterHealth1::Describe(Reflect<CharacterHealth1>& r) {
  r.about("The simpler health some enemies carry: no level table, boss rule or damage overlay, a "
          "richer money reward, and a count of its own whose only rule is the twentieth death");
  r.base<RewardingHealth>();
}

OUTBREAK_COMPONENT(CharacterHealth1)

}  // namespace outbreak
