/*
 * Moves one bomb between the stored stock and the character's hand. OnPress takes it from the
 * stock and remembers the motor in paidFor_, OnRelease settles that debt by throwing, and
 * OnAfterFrame refunds it if the grenade left the hand any other way. With 3 bombs a press leaves
 * 2; a throw keeps 2, putting the grenade away brings back 3.
 */
#include "levelplay/grenade_bar.h"

#include "levelplay/game_state_manager.h"
#include "platform/kit/character_motor.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

GrenadeBar* GrenadeBar::instance = nullptr;

void GrenadeBar::OnCreate() {
  instance = this;
  Prefs::SetInt(keys::gernadeTutorial, 0);
}

// The button goes with its scene; a later scene must not reach it through `instance`.
void GrenadeBar::OnRemove() {
  // A newer button may already have registered itself, and its pointer must survive this removal.
  if (instance == this) instance = nullptr;
}

void GrenadeBar::UpdateTutorialPointers() {
  if (Prefs::GetInt(keys::gernadeTutorial) != 0) {
    SetActiveAt(EnableButton, 1, false);
    SetActiveAt(EnableButton, 0, true);
    SetActiveAt(DisableButton, 0, false);
  } else {
    SetActiveAt(EnableButton, 0, true);
    SetActiveAt(EnableButton, 1, true);
    SetActiveAt(DisableButton, 0, true);
  }
}

void GrenadeBar::ShowBombs(int count) {
  if (GameStateManager* gsm = GameStateManager::instance)
    if (gsm->BombQuantity) gsm->BombQuantity->text = std::to_string(count);
}

void GrenadeBar::OnPress() {
  UpdateTutorialPointers();
  CharacterMotor* motor = Motor.get();
  // A motor that already holds a grenade is refused, so a second press cannot charge twice for one
  // grenade.
  if (Prefs::GetInt(keys::BombQuantity) >= 1 && motor && !motor->IsHoldingGrenade()) {
    motor->InputTakeGrenade();
    paidFor_ = Ref<CharacterMotor>(motor);
    ShowBombs(Prefs::AddInt(keys::BombQuantity, -1));
    // The grenade step of the in-level tutorial is done with the first throw.
    if (Prefs::GetInt(keys::IsTutorial) == 6) {
      Prefs::SetInt(keys::IsTutorial, 7);
      if (GameStateManager* gsm = GameStateManager::instance) gsm->TutorialVsInput();
    }
  }
  SetAllActive(DisableButton, false);
}

void GrenadeBar::OnRelease() {
  CharacterMotor* motor = paidFor_.get();
  if (!motor || !motor->IsHoldingGrenade()) return;
  // Cleared before the throw: a debt still open once the hand is empty would be refunded by
  // OnAfterFrame.
  paidFor_ = {};
  motor->InputThrowGrenade();
}

void GrenadeBar::OnAfterFrame() {
  CharacterMotor* holder = paidFor_.get();
  // A living motor is asked directly, while expired() covers one removed with the grenade in hand.
  // It has to be false for a Ref that was never set, or idle frames would add bombs.
  if (holder ? !holder->IsHoldingGrenade() : paidFor_.expired()) {
    paidFor_ = {};
    const int stock = Prefs::AddInt(keys::BombQuantity, 1);
    ShowBombs(stock);
  }
  if (Prefs::GetInt(keys::gernadeTutorial) == 1) {
    SetActiveAt(EnableButton, 1, false);
    if (bomb) bomb->SetActive(false);
  } else if (bomb) {
    bomb->SetActive(true);
  }
}

void GrenadeBar::bombtutorial2() {
  SetActiveAt(EnableButton, 1, false);
  Prefs::SetInt(keys::gernadeTutorial, 1);
}

void GrenadeBar::Describe(Reflect<GrenadeBar>& r) {
  r.about("The grenade button: a press takes a grenade out while bombs are left, the release "
          "throws it, and it points the level's grenade tutorial at itself until that is done");
  r.base<PressButtonBar>();
  r.call("bombtutorial2", &GrenadeBar::bombtutorial2);
}

OUTBREAK_COMPONENT(GrenadeBar)

}  // namespace outbreak
