#pragma once
// A pair of doors: the first opens as the player walks up, the second on a cut-scene's cue.
#include <vector>

#include "platform/engine/engine.h"
#include "platform/kit/animator.h"

namespace outbreak {

class DoorOpen : public Component {
 public:
  static DoorOpen* instance;  // published on creation: the newest opener

  Ref<SceneObject> Door, Door2;
  Ref<Animator> DoorAnim, DoorAnim2;     // taken from Door and Door2 at start
  std::vector<Ref<SceneObject>> Arrows;  // [0] goes off, [1] comes on as the player goes through

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnRemove() override;
  void OnTriggerEnter(Collider& other) override;

  // The second door opens as a cut-scene begins.
  void DoorOpenNow();

  static void Describe(Reflect<DoorOpen>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
