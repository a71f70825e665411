#pragma once
#include "platform/kit/press_button_bar.h"

namespace outbreak {

// The grenade button: takes a grenade out while bombs are left, and points the level's grenade
// tutorial at itself until that is done.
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

 private:
  void UpdateTutorialPointers();
};

}  // namespace outbreak
