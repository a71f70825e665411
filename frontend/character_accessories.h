#pragma once
// Dresses a character model shown outside the customization screen (the player in a level): the
// chosen character and the equipped accessory of each category are shown, everything else hidden.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class CharacterAccessories : public Component {
 public:
  std::vector<Ref<SceneObject>> Charcters;
  std::vector<Ref<SceneObject>> Cloths, Glasses, Hat, Mask, Pants, Shoes;

  void OnStart() override;

  static void Describe(Reflect<CharacterAccessories>& r);
};

}  // namespace outbreak
