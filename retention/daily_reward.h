#pragma once
// The gun-upgrade countdown of the weapon screen: after a paid upgrade the player waits, and
// when the wait ends the upgrade is applied to the gun. A rewarded video (or, failing that, an
// interstitial) cuts the wait short.
#include "ads/upgrade_speed_up.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace outbreak {

class DailyReward : public Component, public UpgradeSpeedUp {
 public:
  static Ref<DailyReward> instance;

  Ref<Text> timeLabel;
  Ref<SceneObject> timerButton;
  Ref<SceneObject> SpeedUpButton;  // the speed-up button's object
  Ref<Button> SpeedupButton;       // its clickable part
  Ref<SceneObject> Updateparticle;
  Ref<SceneObject> weaponSelection;
  Ref<Image> _progress;  // fills with the part of the wait still to go
  float sec = 30;
  bool _timerComplete = false;
  bool _timerIsReady = false;

  static constexpr float kRestartSeconds = 30;
  static constexpr float kCompleteAtSeconds = 2;
  static constexpr float kEffectSeconds = 4;

  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

  void rewardClicked();
  void Speedup();
  void weaponSelection_ObjectsTrue();
  void weaponSelection_Objectsfalse();
  void gotoWeaponStor();
  void offparicle();

  void GrantSpeedUp() override;

  static void Describe(Reflect<DailyReward>& r);
  static void ResetClassState() { instance.reset(); }

 private:
  void Complete();

  float waitLength_ = 0;  // `sec` when the running countdown started, for the progress image
};

}  // namespace outbreak
