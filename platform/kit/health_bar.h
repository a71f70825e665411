#pragma once
#include "platform/kit/character_bar.h"

namespace outbreak {

// The followed character's health against its maximum.
class HealthBar : public CharacterBar {
 public:
  static void Describe(Reflect<HealthBar>& r) {
    r.about("The followed character's health against its maximum");
    r.base<CharacterBar>();
  }

 protected:
  std::optional<float> Share(const SceneObject& character) const override;
};

}  // namespace outbreak
