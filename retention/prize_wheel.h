#pragma once
// What both prize wheels share: the prize strip that slides to the prize of the turn and the
// round wheel that turns with it and comes to rest with that prize under its pointer, the prize
// panels, the claim panel brought in after the slide, and the stored counter that makes the
// prizes come in a fixed cycle (1 gold, 750 cash, 2 gold) across both wheels and launches.
//
// Each spin pays once: its prize waits in the profile until its claim button is pressed, the
// other claim buttons pay nothing, and no new spin starts while a prize waits.
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/wheel_dial.h"

namespace outbreak {

class PrizeWheel : public Component {
 public:
  Ref<SceneObject> layout;  // the prize strip
  Ref<WheelDial> wheel;     // the round wheel; its slices are named after the prizes' sectors
  Ref<AudioSource> tick;    // clicks its clip each time a slice passes the wheel's pointer
  Ref<SceneObject> gold1Panal, MoneyPanal, gold2Panal;
  Ref<SceneObject> GetPanalInBonus;
  Ref<SceneObject> spinbtn;
  Ref<SceneObject> weaponBtn;
  Ref<Text> gold, gold1, money, money1;

  static constexpr float kStripStartX = -336.75f;
  static constexpr float kStripStartY = 17.0f;
  static constexpr float kSlideSeconds = 5.0f;
  static constexpr int kWheelTurns = 4;  // whole turns the wheel makes at least in a spin
  static constexpr float kClaimPanelDelay = 1.5f;
  static constexpr int kSmallGold = 1;
  static constexpr int kBigGold = 2;
  static constexpr int kCashPrize = 750;

  void OnEnable() override;
  void OnFrame() override;

  void SpinWheel();
  void OpenPanal();
  void waitForpanal();
  void Claim1Gold();
  void Claim2Gold();
  void Clam1Fuel();

 protected:
  // After a claim: the wheel with a price display shows the new balances, the other one does not.
  virtual void AfterClaim() {}
  // Whether a spin may start now; a wheel with a bonus timer also waits for it.
  virtual bool CanSpin() const;
  // A spin has started.
  virtual void AfterSpin() {}
  // Pays the waiting prize of `sector` once; false when that prize is not the one waiting.
  static bool ClaimPrize(int sector);
  // The claim panel, brought in with the panel of the prize waiting, if one is.
  void OfferWaitingPrize();
  static void PayGold(int amount);
  static void PayCash(int amount);
  void SetSpinClickable(bool clickable);

  template <class T>
  static void DescribeWheel(Reflect<T>& r) {
    r.field("layout", &T::layout, "the prize strip that slides to the prize of the turn");
    r.field("wheel", &T::wheel,
            "the round wheel that turns with the strip and rests with the prize of the turn under "
            "its pointer; its slices are named after the prizes (Gold1, Fuel1, Gold2)");
    r.field("tick", &T::tick, "clicks its clip each time a slice passes the wheel's pointer");
    r.field("gold1Panal", &T::gold1Panal, "the claim panel of the 1 gold prize");
    r.field("MoneyPanal", &T::MoneyPanal, "the claim panel of the cash prize");
    r.field("gold2Panal", &T::gold2Panal, "the claim panel of the 2 gold prize");
    r.field("GetPanalInBonus", &T::GetPanalInBonus, "the claim panel brought in after the slide");
    r.field("spinbtn", &T::spinbtn, "the spin button");
    r.field("weaponBtn", &T::weaponBtn, "the button to the weapon screen");
    r.field("gold", &T::gold, "the gold the player holds");
    r.field("gold1", &T::gold1, "the gold the player holds, on the claim panel");
    r.field("money", &T::money, "the cash the player holds");
    r.field("money1", &T::money1, "the cash the player holds, on the claim panel");
    r.call("SpinWheel", &T::SpinWheel);
    r.call("OpenPanal", &T::OpenPanal);
    r.call("waitForpanal", &T::waitForpanal);
    r.call("Claim1Gold", &T::Claim1Gold);
    r.call("Clam1Fuel", &T::Clam1Fuel);
    r.call("Claim2Gold", &T::Claim2Gold);
  }

 private:
  Sequence Slide(float toAngle);
  void ShowPrizePanel(int sector);
  // Turns the wheel at once to rest on a slice of `sector`, as a spin to it would leave it.
  void RestWheelOn(int sector);

  float x = 0;  // the strip's target of the current spin
  bool turning_ = false;  // a spin's slide is running
};

}  // namespace outbreak
