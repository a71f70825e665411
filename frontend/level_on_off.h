#pragma once
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

// Slides the first episode page between two rest positions and swaps the episode and level views.
class LevelOnOff : public Component {
 public:
  // The share of the remaining offset each frame keeps: 0 snaps at once, near 1 glides.
  float normalizedValue = 0;
  std::vector<Ref<RectTransform>> Episodes;  // the three page rectangles
  std::vector<Ref<SceneObject>> level;
  Ref<RectTransform> episode1Temp, T;  // the rest positions for `check` true and false
  bool check = false;

  void OnFrame() override;
  void Clicked();

  static void Describe(Reflect<LevelOnOff>& r);
};

}  // namespace outbreak
