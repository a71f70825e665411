#pragma once
// A zone the player must stand in while a bar fills to collect the machine gun; stepping out loses
// the progress.
#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace outbreak {

class MAchineGunEnable : public Component {
 public:
  // What a physics step of standing in the zone adds to the bar, and the share that collects.
  static constexpr float kFillPerStep = 0.003f;
  static constexpr float kCollected = 0.8f;

  Ref<Image> sliderImage;
  Ref<SceneObject> SliderEnable;       // the bar, shown while the player stands in the zone
  Ref<SceneObject> EnableOtherObject;  // what comes next once the gun is collected

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void disabletest();

  static void Describe(Reflect<MAchineGunEnable>& r);

 private:
  bool armed_ = true;
};

}  // namespace outbreak
