#pragma once
#include "platform/kit/character_bar.h"

namespace outbreak {

// The followed character's stamina against its maximum.
class StaminaBar : public CharacterBar {
 public:
  static void Describe(Reflect<StaminaBar>& r) {
    r.about("The followed character's stamina against its maximum");
    r.base<CharacterBar>();
  }

 protected:
  std::optional<float> Share(const SceneObject& character) const override;
};

}  // namespace outbreak
