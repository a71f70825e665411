#pragma once
// A pick-up zone of the box level: standing in it fills a bar until the next box is in hand.
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace outbreak {

class pickScript : public Component {
 public:
  static constexpr float kFillPerStep = 0.002f;
  static constexpr double kPicked = 0.8;

  // Shared by every pick and drop zone for the whole launch: boxes delivered, whether a box may be
  // picked up, and whether one ever was.
  static int i;
  static bool pickyes;
  static bool firstPick;

  std::vector<Ref<SceneObject>> PickBoxes;  // the boxes waiting, by delivery count
  Ref<Image> Fillimage;
  Ref<SceneObject> image;  // the bar, shown while a box is being picked up

  void OnTriggerStay(Collider& other) override;

  static void Describe(Reflect<pickScript>& r);
  static void ResetClassState() {
    i = 0;
    pickyes = true;
    firstPick = false;
  }
};

}  // namespace outbreak
