#include "frontend/inventry_controller.h"

#include "frontend/front_end_ui.h"
#include "frontend/gun_names.h"
#include "platform/services/web_links.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
// The UnlockGun value that means owned; gun_power.cpp has its own copy, so change both together.
constexpr int kOwned = 3;
}  // namespace

void InventryController::OnStart() {
  if (topBar) topBar->Initialization();
  MarkOwnedGuns();
}

// Every slot but the last stands for a gun; an owned gun shows its picture and can be picked.
void InventryController::MarkOwnedGuns() {
  // Adding 1 to i, rather than subtracting from the unsigned size, keeps an empty Gun list from
  // wrapping to a huge bound.
  for (size_t i = 0; i + 1 < Gun.size(); ++i) {
    if (Prefs::GetInt(keys::FamilyKey(keys::UnlockGun, static_cast<int>(i))) != kOwned) continue;
    Image* slot = Gun[i].SlotImage.get();
    if (!slot) continue;
    if (i < GunsImage.size()) slot->sprite = GunsImage[i];
    if (auto* button = slot->object().GetComponent<Button>()) button->interactable = true;
  }
}

// The slots count guns as the weapon screen does, so the gun picked is the one the next level
// hands the player, as if it had been looked at there. The second gun store numbers its own guns
// and keeps its current gun apart: a pick here never makes one of its guns the player's.
void InventryController::onBtnClickGun(int x) {
  if (Prefs::GetInt(keys::FamilyKey(keys::UnlockGun, x)) == kOwned) {
    if (const auto carried = CarriedGunAt(x)) {
      Prefs::SetInt(keys::CurrentlySelectedGun, carried->CurrentlySelectedGun);
      Prefs::SetInt(keys::myGuns, carried->myGuns);
    }
  }
  front_end::Click(buttonAudioSource);
}

void InventryController::PrivacyPolicyBtn() {
  WebLinks::Open(LinkSettings::Current().privacyPolicy);
}

void InventryController::Describe(Reflect<InventryController>& r) {
  r.about("The inventory panel: the guns the player owns; the one picked is carried into the next "
          "level");
  r.base<PanelSwitches>();
  r.field("topBar", &InventryController::topBar, "the top bar, told when the stock changes");
  r.field("infoDialoge", &InventryController::infoDialoge, "the dialog that tells of refusals");
  r.field("Gun", &InventryController::Gun, "the guns the inventory shows");
  r.field("GunsImage", &InventryController::GunsImage,
          "the owned picture of each slot's gun, same order");
  r.call("onBtnClickGun", &InventryController::onBtnClickGun);
  r.call("PrivacyPolicyBtn", &InventryController::PrivacyPolicyBtn);
}

OUTBREAK_COMPONENT(InventryController)

}  // namespace outbreak
