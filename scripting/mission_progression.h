#pragma once
// A hold-the-zone objective: while the player stands in the trigger a progress bar fills one step
// at a time; past 98 the zone hands out its reward and lets the checkpoint chain move on.
#include "platform/engine/engine.h"

namespace outbreak {

class CheckpointManager;
class Slider;

class MissionProgression : public Component {
 public:
  Ref<CheckpointManager> CheckPointManager;
  Ref<SceneObject> GivenEntitiy;
  float wait = 0;
  int CurrentProgression = 0;
  int LastProgression = 0;
  bool CallSent = false;

  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void ProgressIncrement();

  static void Describe(Reflect<MissionProgression>& r);

 private:
  Slider* Bar() const;
  void SetBar(float value) const;
  void Complete();
  void StopGuardedStream() const;
};

}  // namespace outbreak
