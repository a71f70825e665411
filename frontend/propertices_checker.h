#pragma once
// The accessory table of one character model on the customization screen: per category the
// accessory objects, indexed like the screen's item sprites.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class ProperticesChecker : public Component {
 public:
  std::vector<Ref<SceneObject>> Cloths, Glasses, Hat, Mask, Pants, Shoes;

  static void Describe(Reflect<ProperticesChecker>& r);
};

}  // namespace outbreak
