#pragma once
// The point where the grenade button is revealed: automatic fire pauses for a few seconds so the
// player can try it.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class enableBomb : public Component {
 public:
  // [0..2] the grenade controls, [3] the grenade hint, [4] what goes when the lesson is over.
  std::vector<Ref<SceneObject>> enableBombButton;
  Ref<SceneObject> Player;  // the object tagged "Player", looked up every frame

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void On_Shoot();

  static void Describe(Reflect<enableBomb>& r);

 private:
  void AutoShoot(bool on);
};

}  // namespace outbreak
