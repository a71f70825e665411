#pragma once
// The gun-upgrade countdown that a rewarded video cuts short. The countdown lives above the ads
// (it applies the upgrade on the weapon screen), so it signs up here while it exists and the
// video handlers reach it through this seam, never through a pointer of their own.
namespace outbreak {

class UpgradeSpeedUp {
 public:
  // A speed-up was earned: a running countdown ends on its next frame, an idle one is prepared
  // so that its next start completes at once.
  virtual void GrantSpeedUp() = 0;

  static void SignUp(UpgradeSpeedUp* countdown);
  static void SignOff(UpgradeSpeedUp* countdown);
  // Grants the speed-up to the countdown signed up, if any.
  static void Grant();
  static void ResetClassState();

 protected:
  ~UpgradeSpeedUp() = default;
};

}  // namespace outbreak
