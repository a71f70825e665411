#pragma once
// Level 2's machine: once the area is nearly clear the player reaches it, the machine runs and the
// gate opens.
#include "platform/engine/engine.h"
#include "platform/kit/animator.h"

namespace outbreak {

class cutsceneMachinelevel3 : public Component {
 public:
  // The machine's checkpoint shows whenever this few enemies or fewer are left.
  static constexpr int kFewEnemies = 3;

  Ref<SceneObject> enable_CheckPoint, enable_machine, canvas;
  Ref<Animator> openGate;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void opengate();
  void disableMachine();

  static void Describe(Reflect<cutsceneMachinelevel3>& r);

 private:
  bool started_ = false;  // the machine has run its cut-scene
};

}  // namespace outbreak
