/*
 * Refills the selected gun's spare bullets while the player stays in a trigger. OnFrame looks up
 * the player, the inventory and the gun afresh and caches the spare count; OnTriggerStay decides
 * from that cache, grows the bar and grants the bullets. Leaving the trigger, or a delayed call
 * after filling, hides the panel and empties the bar.
 */
#include "enemies/ammo_fill.h"

#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "profile/prefs_manager.h"

namespace outbreak {

namespace {
constexpr int kAlreadyFull = 790;  // more spare bullets than this and there is nothing to fill
constexpr int kFull = 800;
constexpr float kFillPerSecond = 0.07f;
constexpr float kFilled = 0.94f;
constexpr int kFirstGunSlot = 2;  // gun index k is refilled in slot k + 2
constexpr int kLastGunIndex = 6;
}  // namespace

void ammoFill::OnFrame() {
  Player = Ref<SceneObject>(engine().FindWithTag("Player"));
  Motor = Ref<CharacterMotor>(Player ? Player->GetComponent<CharacterMotor>() : nullptr);
  inventory =
      Ref<CharacterInventory>(Player ? Player->GetComponent<CharacterInventory>() : nullptr);
  const int k = PrefsManager::GetCurrentlySelectedGun();
  // Gun 0 maps to slot 2 and gun 6 to slot 8; outside that range, or without an inventory, Target
  // keeps the gun it had.
  if (k >= 0 && k <= kLastGunIndex && inventory)
    Target = Ref<Gun>(inventory->GunInSlot(k + kFirstGunSlot));
  if (Target) TotalBullets = Target->BulletInventory;
}

void ammoFill::OnTriggerStay(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (fillingObject) fillingObject->SetActive(true);
  if (TotalBullets > kAlreadyFull) {
    if (fillImage) fillImage->fillAmount = 1.0f;
    if (fillingText) fillingText->text = "You Ammo is Already Full";
    return;
  }
  // From empty, 0.07 per second reaches 0.94 after about 13.4 seconds. The progress lives only in
  // the image, so without one no bullets are granted.
  if (fillImage)
    fillImage->fillAmount = fillImage->fillAmount + kFillPerSecond * engine().time().delta;
  if (fillingText) fillingText->text = "Ammo is Filling";
  if (fillImage && fillImage->fillAmount >= kFilled) {
    if (fillingText) fillingText->text = "Ammo is Full";
    // Sets the count rather than adding to it: 300 spare bullets become 800.
    if (Target) Target->BulletInventory = kFull;
    // The name must match the call registered in Describe.
    CallLater("OffGameobjectafterfull", 1);
  }
}

void ammoFill::OnTriggerExit(Collider& other) {
  if (other.object().CompareTag("Player")) HidePanel();
}

void ammoFill::OffGameobjectafterfull() {
  HidePanel();
}

void ammoFill::HidePanel() {
  if (fillingObject) fillingObject->SetActive(false);
  if (fillImage) fillImage->fillAmount = 0.0f;
}

void ammoFill::Describe(Reflect<ammoFill>& r) {
  r.about("An ammunition station: while the player stands in its zone a bar fills, and when it is "
          "full the gun in hand has 800 spare bullets");
  r.field("fillImage", &ammoFill::fillImage, "the bar");
  r.field("fillingObject", &ammoFill::fillingObject, "the panel of bar and text");
  r.field("fillingText", &ammoFill::fillingText, "the label that says the guns are being filled");
  r.call("OffGameobjectafterfull", &ammoFill::OffGameobjectafterfull);
}

OUTBREAK_COMPONENT(ammoFill)

}  // namespace outbreak
