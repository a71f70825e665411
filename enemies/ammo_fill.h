#pragma once
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace outbreak {

class CharacterInventory;
class CharacterMotor;
class Gun;

// An ammunition station: while the player stands in its zone a bar fills, and when it is full the
// gun in hand has 800 spare bullets.
class ammoFill : public Component {
 public:
  Ref<Image> fillImage;            // the bar
  Ref<SceneObject> fillingObject;  // the panel of bar and text
  Ref<Text> fillingText;

  void OnFrame() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OffGameobjectafterfull();

  static void Describe(Reflect<ammoFill>& r);

 private:
  void HidePanel();

  Ref<SceneObject> Player;
  Ref<CharacterMotor> Motor;
  Ref<CharacterInventory> inventory;
  Ref<Gun> Target;  // the gun being refilled
  int TotalBullets = 0;
};

}  // namespace outbreak
