#pragma once
#include <string>

#include "platform/engine/reflect.h"

namespace outbreak {

// On each tier tile's model of the weapon screen: marks the tile with a material of its own and
// makes the tile's gun the one being looked at. A marked tile keeps its mark for as long as the
// screen lives: nothing puts the model's own material back.
class ChangeMeterialWeapon : public Component {
 public:
  Ref<SceneObject> mats;  // the model whose look changes
  std::string NewMaterial;

  void OnclickChange();
  void CurrentIndex(int i);

  static void Describe(Reflect<ChangeMeterialWeapon>& r);
};

}  // namespace outbreak
