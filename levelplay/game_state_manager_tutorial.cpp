// The coordinator's side of the in-level tutorial: the layout of the controls and hints for the
// step stored under "IsTutorial ", and the weapon pick-up lessons. The step is read from the
// profile at every layout, never cached, so a step stored anywhere shows at the next layout.
#include <initializer_list>

#include "levelplay/game_state_manager.h"
#include "platform/kit/third_person_input.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

using Part = Ref<SceneObject> GameStateManager::*;
using G = GameStateManager;

// Counted from the layout of step 1 to the call that closes the stick hint.
constexpr float kOffTutorialDelay = 1.8f;
constexpr float kRevolverHintSeconds = 2.5f;
// Goes into the profile key that RifleTutorialMethod writes, together with UnlockPlayer.
constexpr int kRifleLessonCharacter = 2;
// The step after the rifle lesson: taking the rifle in hand ends it, and the grenade comes next.
constexpr int kRifleStep = 5;
constexpr int kGrenadeStep = 6;

// Parts the scene leaves empty are skipped. A part in neither list keeps its state, so what a
// layout leaves out matters as much as what it names. The hidden list runs second: a part named in
// both would end up hidden.
void Apply(G& gsm, std::initializer_list<Part> shown, std::initializer_list<Part> hidden) {
  for (Part p : shown)
    if (SceneObject* o = (gsm.*p).get()) o->SetActive(true);
  for (Part p : hidden)
    if (SceneObject* o = (gsm.*p).get()) o->SetActive(false);
}

// Gives null both for no player and for a player without this input, so callers make one test.
ThirdPersonInput* InputOf(const Ref<SceneObject>& player) {
  return player ? player->GetComponentInChildren<ThirdPersonInput>(true) : nullptr;
}

}  // namespace

// Each case sets the whole layout for its step through Apply, then adjusts the parts that depend
// on the level, the grenade stock or the play type. Nothing here moves the step on, so calling it
// again with the same step is harmless to progress.
void GameStateManager::TutorialVsInput() {
  const int step = Prefs::GetInt(keys::IsTutorial);
  // A negative step leaves every control as it is.
  if (step < 0) return;
  // Only ever shows the bar. Steps 0 to 3 hide it in their lists, and from step 4 on a level with
  // a time limit gets it back.
  auto timeBarInTimedLevels = [this] {
    if (useTimeLimit && timeBar) timeBar->SetActive(true);
  };
  // A player who holds grenades keeps the button to throw them, whatever the lesson.
  auto grenadesInHand = [this] {
    // Has to run after Apply, since the lists of steps 4 and 5 hide this button. With a stock of 0
    // it stays hidden; with 1 or more it comes back.
    if (Prefs::GetInt(keys::BombQuantity) > 0 && Grenade) Grenade->SetActive(true);
  };
  // Chooses the panel by play type. The companion's button also needs a companion to be present,
  // and is left alone when there is none.
  auto modes = [this] {
    if (gamePlayType == GamePlayType::PlayerWithCompanion) {
      Apply(*this, {&G::PCMode, &G::PlayerButton}, {&G::PMode});
      if (CurrentCompanion && CompanionButton) CompanionButton->SetActive(true);
    } else {
      Apply(*this, {&G::PMode}, {&G::PCMode});
    }
  };
  switch (step) {
    case 0:
      // Only the aiming lesson is on screen; the stick, the weapons and the status parts are all
      // put away.
      Apply(*this, {&G::TutorialPanal, &G::TrackpadTutorial},
            {&G::Grenade, &G::Rifle, &G::Melee, &G::AttackButton, &G::JoyStickButton, &G::AxeSelect,
             &G::JoyStickTutorial, &G::RevolverTutorial, &G::RifleTutorial, &G::GrenadeTutorial,
             &G::PMode, &G::PCMode, &G::Radar, &G::Indicator, &G::PauseButton, &G::timeBar,
             &G::PlayerArrowRedrerViewPort});
      // Automatic fire is held back only in the first level, index 0. OFFtutorial turns it on
      // again after the next step.
      if (Prefs::GetInt(keys::CurrentSelectedLevel) == 0)
        if (ThirdPersonInput* input = InputOf(currentPlayer)) input->AutoShoot = false;
      break;
    case 1:
      // The stick and its hint take the place of the aiming hint; the weapons stay away.
      Apply(
          *this,
          {&G::GameControlPanal, &G::JoyStickButton, &G::TutorialPanal, &G::JoyStickTutorial},
          {&G::Grenade, &G::Rifle, &G::Melee, &G::AttackButton, &G::AxeSelect, &G::RevolverTutorial,
           &G::RifleTutorial, &G::GrenadeTutorial, &G::TrackpadTutorial, &G::PMode, &G::PCMode,
           &G::Radar, &G::Indicator, &G::PauseButton, &G::timeBar, &G::PlayerArrowRedrerViewPort});
      // The stick hint closes by itself 1.8 s after this layout, without a change of the stored
      // step.
      CallLater("OFFtutorial", kOffTutorialDelay);
      break;
    case 2:
      // Radar and indicator appear for the first time, still without weapons. This is the one
      // layout that names playerhealthbarnew, so later steps leave it as this one set it.
      Apply(*this,
            {&G::GameControlPanal, &G::JoyStickButton, &G::TutorialPanal, &G::Radar, &G::Indicator,
             &G::playerhealthbarnew, &G::ActorHUD},
            {&G::Grenade, &G::Rifle, &G::Melee, &G::AttackButton, &G::AxeAttack, &G::AxeSelect,
             &G::JoyStickTutorial, &G::RevolverTutorial, &G::RifleTutorial, &G::GrenadeTutorial,
             &G::TrackpadTutorial, &G::PMode, &G::PCMode, &G::PlayerArrowRedrerViewPort,
             &G::PauseButton, &G::timeBar});
      break;
    case 3:
      // The attack and pause buttons arrive, while the radar and indicator go away again until
      // step 4.
      Apply(*this,
            {&G::GameControlPanal, &G::AttackButton, &G::JoyStickButton, &G::TutorialPanal,
             &G::PauseButton},
            {&G::Grenade, &G::Rifle, &G::Melee, &G::AxeSelect, &G::JoyStickTutorial,
             &G::RevolverTutorial, &G::RifleTutorial, &G::GrenadeTutorial, &G::TrackpadTutorial,
             &G::PMode, &G::PCMode, &G::Radar, &G::Indicator, &G::timeBar,
             &G::PlayerArrowRedrerViewPort});
      // ActorHUD and AxeAttack are in neither list above, so with AxePress at 0 both stay as they
      // were. Once it is set, the strike hint gives way to the HUD.
      if (Prefs::GetInt(keys::AxePress) != 0) Apply(*this, {&G::ActorHUD}, {&G::AxeAttack});
      break;
    case 4:
      // From here the fight's own display stays on. RevolverTutorial is in neither list, so a
      // pistol hint already open survives this layout, until off() or step 5 hides it.
      Apply(*this,
            {&G::GameControlPanal, &G::Melee, &G::AttackButton, &G::JoyStickButton, &G::Radar,
             &G::Indicator, &G::PauseButton, &G::PlayerArrowRedrerViewPort, &G::ActorHUD},
            {&G::Grenade, &G::Rifle, &G::AxeSelect, &G::AxeAttack, &G::JoyStickTutorial,
             &G::RifleTutorial, &G::GrenadeTutorial, &G::TrackpadTutorial});
      grenadesInHand();
      timeBarInTimedLevels();
      modes();
      break;
    case 5:
      // Adds the rifle and its hint to the controls of step 4 and closes the pistol hint.
      Apply(*this,
            {&G::GameControlPanal, &G::Melee, &G::Rifle, &G::AttackButton, &G::JoyStickButton,
             &G::RifleTutorial, &G::Radar, &G::Indicator, &G::PauseButton,
             &G::PlayerArrowRedrerViewPort, &G::ActorHUD},
            {&G::Grenade, &G::AxeSelect, &G::AxeAttack, &G::JoyStickTutorial, &G::RevolverTutorial,
             &G::GrenadeTutorial, &G::TrackpadTutorial});
      grenadesInHand();
      timeBarInTimedLevels();
      modes();
      break;
    case 6:
      // The grenade button is in the shown list whatever the stock, so grenadesInHand is not
      // needed. AttackButton goes away for this step and returns in the default layout.
      Apply(*this,
            {&G::GameControlPanal, &G::Melee, &G::Rifle, &G::Grenade, &G::JoyStickButton, &G::Radar,
             &G::Indicator, &G::PauseButton, &G::PlayerArrowRedrerViewPort, &G::ActorHUD},
            {&G::AttackButton, &G::AxeSelect, &G::JoyStickTutorial, &G::RevolverTutorial,
             &G::RifleTutorial, &G::GrenadeTutorial, &G::TrackpadTutorial});
      timeBarInTimedLevels();
      modes();
      break;
    default:  // 7 and above: the tutorial is over
      Apply(*this,
            {&G::GameControlPanal, &G::Grenade, &G::Rifle, &G::Melee, &G::AttackButton,
             &G::JoyStickButton, &G::PlayerArrowRedrerViewPort, &G::Radar, &G::Indicator,
             &G::PauseButton},
            {&G::AxeSelect, &G::JoyStickTutorial, &G::RevolverTutorial, &G::RifleTutorial,
             &G::GrenadeTutorial, &G::TrackpadTutorial});
      timeBarInTimedLevels();
      // Takes the place of modes() here and also switches on ActorHUD, which the list above does
      // not name.
      ShowHudView();
      break;
  }
}

// Ends the stick lesson and undoes the AutoShoot = false of step 0. It sets AutoShoot in every
// level, not only in the first, and leaves the stick itself on screen.
void GameStateManager::OFFtutorial() {
  Apply(*this, {}, {&G::TutorialPanal, &G::JoyStickTutorial});
  if (ThirdPersonInput* input = InputOf(currentPlayer)) {
    input->AutoShoot = true;
    input->AlwaysAim = false;
  }
}

// Clears AlwaysAim and nothing else; unlike OFFtutorial, it leaves AutoShoot alone.
void GameStateManager::enable() {
  if (ThirdPersonInput* input = InputOf(currentPlayer)) input->AlwaysAim = false;
}

// Shows nothing itself: it starts the 2.5 s after which off() hides the pistol hint.
void GameStateManager::EnableRevolver() {
  CallLater("off", kRevolverHintSeconds);
}

void GameStateManager::off() {
  Apply(*this, {}, {&G::RevolverTutorial});
}

// Neither reads nor stores the step, so the next TutorialVsInput replaces this layout with that of
// the stored step.
void GameStateManager::RevolverTutorialMethod() {
  Apply(*this,
        {&G::GameControlPanal, &G::Melee, &G::AttackButton, &G::JoyStickButton, &G::TutorialPanal},
        {&G::Grenade, &G::Rifle, &G::AxeSelect, &G::AxeAttack, &G::JoyStickTutorial,
         &G::RifleTutorial, &G::GrenadeTutorial, &G::TrackpadTutorial});
}

// Moves the step from 5 to 6 only. A pick-up at step 4 or at 7 leaves the stored step alone, so a
// finished tutorial is not reopened.
void GameStateManager::RifleTutorialMethod() {
  Prefs::SetInt(keys::FamilyKey(keys::UnlockPlayer, kRifleLessonCharacter), 3);
  // With the rifle in hand its lesson is done; the next layout brings the grenade in.
  if (Prefs::GetInt(keys::IsTutorial) == kRifleStep) Prefs::SetInt(keys::IsTutorial, kGrenadeStep);
  // Still the rifle's layout, even when step 6 has just been stored: the rifle hint stays up until
  // TutorialVsInput runs again.
  Apply(*this,
        {&G::GameControlPanal, &G::Melee, &G::Rifle, &G::AttackButton, &G::JoyStickButton,
         &G::TutorialPanal, &G::RifleTutorial},
        {&G::Grenade, &G::AxeSelect, &G::JoyStickTutorial, &G::GrenadeTutorial,
         &G::TrackpadTutorial});
}

// Leaves the stored step as it is. The radar, pause button and status panels are in neither list
// and keep their state.
void GameStateManager::GrenadeTutorialMethod() {
  Apply(*this,
        {&G::GameControlPanal, &G::Grenade, &G::Rifle, &G::Melee, &G::AttackButton,
         &G::JoyStickButton, &G::TutorialPanal, &G::GrenadeTutorial},
        {&G::AxeSelect, &G::JoyStickTutorial, &G::RifleTutorial, &G::TrackpadTutorial});
}

void GameStateManager::DescribeTutorial(Reflect<GameStateManager>& r) {
  r.field("TutorialPanal", &G::TutorialPanal, "the tutorial's panel");
  r.field("TrackpadTutorial", &G::TrackpadTutorial, "the hint over the aiming pad");
  r.field("JoyStickTutorial", &G::JoyStickTutorial, "the hint over the stick");
  r.field("AxeSelect", &G::AxeSelect, "the hint over the axe button");
  r.field("AxeAttack", &G::AxeAttack, "the hint to strike with the axe");
  r.field("RevolverTutorial", &G::RevolverTutorial, "the hint over the pistol button");
  r.field("RifleTutorial", &G::RifleTutorial, "the hint over the rifle button");
  r.field("GrenadeTutorial", &G::GrenadeTutorial, "the hint over the grenade button");
  r.field("Radar", &G::Radar, "the radar, shown once the tutorial lets it");
  r.field("Indicator", &G::Indicator, "the direction indicator, shown once the tutorial lets it");
  r.field("playerhealthbarnew", &G::playerhealthbarnew,
          "the player's health bar, shown once the tutorial lets it");
  // CallLater asks for two of these, "OFFtutorial" and "off", by the same strings, so a rename has
  // to be made in both places.
  r.call("TutorialVsInput", &G::TutorialVsInput);
  r.call("OFFtutorial", &G::OFFtutorial);
  r.call("RevolverTutorialMethod", &G::RevolverTutorialMethod);
  r.call("RifleTutorialMethod", &G::RifleTutorialMethod);
  r.call("GrenadeTutorialMethod", &G::GrenadeTutorialMethod);
  r.call("EnableRevolver", &G::EnableRevolver);
  r.call("off", &G::off);
  r.call("enable", &G::enable);
}

}  // namespace outbreak
