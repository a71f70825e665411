#pragma once
#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace outbreak {

// Gives an image its colour (and so its transparency) whenever it comes on.
class SettingAlphaObjective : public Component {
 public:
  Ref<Image> img;
  Color c;

  void OnEnable() override;

  static void Describe(Reflect<SettingAlphaObjective>& r);
};

}  // namespace outbreak
