#pragma once
#include <vector>

#include "platform/kit/press_button_bar.h"
#include "platform/ui/image.h"

namespace outbreak {

class CharacterInventory;

// The gun and pistol buttons: a press equips the targeted gun, then prepares the next press's
// target and icon, alternating between the carried guns and the pistol.
class AmmoBar : public PressButtonBar {
 public:
  int type = 1;  // 1: the next press selects a carried gun; 2: the pistol
  bool a = true;  // the primary gun is the one last selected
  bool y = true;
  bool z = false;
  std::vector<Ref<Image>> GunsImage;  // entry g-1: icon of gun g; 18: no secondary gun
  Ref<Image> CurrnetGUnImage;

  void OnStart() override;
  void callno();

  static void Describe(Reflect<AmmoBar>& r);

 protected:
  void OnPress() override;

 private:
  CharacterInventory* inventory() const;
  void ShowIcon(int index);
  void ApplyGun(int g);
};

}  // namespace outbreak
