#pragma once
#include "platform/kit/press_button_bar.h"

namespace outbreak {

// The grenade button: a press takes a grenade out while bombs are left, the release throws it,
// and it points the level's grenade tutorial at itself until that is done.
//
// A bomb is paid for as the grenade comes out. Should the grenade be put away unthrown (another
// weapon button, a death, a new character on the button), the bomb goes back to the stock.
class GrenadeBar : public PressButtonBar {
 public:
  static GrenadeBar* instance;

  void OnCreate() override;
  void OnAfterFrame() override;
  void OnRemove() override;
  void bombtutorial2();

  static void Describe(Reflect<GrenadeBar>& r);
  static void ResetClassState() { instance = nullptr; }

 protected:
  void OnPress() override;
  void OnRelease() override;

 private:
  void UpdateTutorialPointers();
  void ShowBombs(int count);
  // The motor holding the grenade this button paid a bomb for; empty once it is thrown.
  Ref<CharacterMotor> paidFor_;
};

}  // namespace outbreak
