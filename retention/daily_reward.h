#pragma once
// The gun-upgrade countdown of the weapon screen: after a paid upgrade the player waits, and
// when the wait ends the upgrade is applied to the gun paid for. A rewarded video (or, failing
// that, an interstitial) cuts the wait short.
//
// The wait is kept in the profile as the local-clock time it is due, so a paid upgrade is never
// lost: leaving the screen, the scene or the game, the wait goes on by the clock, and the
// screen takes it up again (or applies it at once) when it is opened next. While the screen is
// open the wait counts game time, as every countdown of the game does. While it runs the
// upgrade button shows it and cannot be pressed: one payment, one upgrade.
#include <string>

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
  Ref<Button> upgradeButton;  // the weapon screen's upgrade button, locked while the wait runs
  Ref<Text> upgradeCaption;   // its caption, which shows the wait meanwhile
  float sec = 30;
  bool _timerComplete = false;
  bool _timerIsReady = false;

  static constexpr float kRestartSeconds = 30;
  static constexpr float kCompleteAtSeconds = 2;
  static constexpr float kEffectSeconds = 4;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnRemove() override;

  void rewardClicked();
  void Speedup();
  void weaponSelection_ObjectsTrue();
  void weaponSelection_Objectsfalse();
  void gotoWeaponStor();
  void offparicle();

  void GrantSpeedUp() override;

  // A paid upgrade is waiting for its countdown.
  bool running() const { return _timerIsReady && !_timerComplete; }

  static void Describe(Reflect<DailyReward>& r);
  static void ResetClassState() { instance.reset(); }

 private:
  void Start(float seconds, float wholeWait);
  void Complete();
  void StoreDue() const;
  void LockUpgradeButton(bool locked);

  float waitLength_ = 0;  // `sec` when the running countdown started, for the progress image
  std::string caption_;   // the upgrade button's own caption, while it shows the wait
  bool parked_ = false;   // off the screen: the wait goes by the clock and its due time is stored
};

}  // namespace outbreak
