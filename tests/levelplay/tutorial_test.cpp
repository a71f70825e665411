// The in-level tutorial: the layout of every step, the step events of the touch input and the
// weapon buttons, and the pick-up lessons.
#include <map>
#include <set>
#include <sstream>

#include "levelplay/game_state_manager.h"
#include "platform/kit/third_person_input.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/levelplay/gameplay_scene.h"

namespace outbreak {
namespace {

using Part = Ref<SceneObject> GameStateManager::*;
using G = GameStateManager;

// Ties the name of each scene part to the GameStateManager field that holds it, so that layouts
// can be written as lists of words and a failure can print the part's name. The map is built on
// the first call and shared by the tests after that. Begin, SetAll and the layout test walk it, so
// a part added here is created, switched and checked without further changes.
const std::map<std::string, Part>& Parts() {
  static const std::map<std::string, Part> parts = {
      {"TutorialPanal", &G::TutorialPanal},
      {"TrackpadTutorial", &G::TrackpadTutorial},
      {"JoyStickTutorial", &G::JoyStickTutorial},
      {"AxeSelect", &G::AxeSelect},
      {"AxeAttack", &G::AxeAttack},
      {"RevolverTutorial", &G::RevolverTutorial},
      {"RifleTutorial", &G::RifleTutorial},
      {"GrenadeTutorial", &G::GrenadeTutorial},
      {"GameControlPanal", &G::GameControlPanal},
      {"AttackButton", &G::AttackButton},
      {"JoyStickButton", &G::JoyStickButton},
      {"Melee", &G::Melee},
      {"Rifle", &G::Rifle},
      {"Grenade", &G::Grenade},
      {"Radar", &G::Radar},
      {"Indicator", &G::Indicator},
      {"PauseButton", &G::PauseButton},
      {"timeBar", &G::timeBar},
      {"playerhealthbarnew", &G::playerhealthbarnew},
      {"ActorHUD", &G::ActorHUD},
      {"PMode", &G::PMode},
      {"PCMode", &G::PCMode},
      {"PlayerButton", &G::PlayerButton},
      {"CompanionButton", &G::CompanionButton},
      {"PlayerArrowRedrerViewPort", &G::PlayerArrowRedrerViewPort},
  };
  return parts;
}

// Splits on white space, so extra blanks do no harm and an empty list gives an empty set.
std::set<std::string> Words(const std::string& list) {
  std::istringstream in(list);
  std::set<std::string> words;
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

// Adds the tutorial's HUD parts and a ThirdPersonInput to the common gameplay scene. The current
// step lives in Prefs, so a test picks its step by storing it, usually before Begin, and then acts
// through the input values or the weapon buttons.
class TutorialTest : public GameplayFixture {
 protected:
  void Begin(LevelSpec level = {}) {
    Build({level});
    SceneObject& hud = engine.CreateObject("TutorialHud");
    // Only fields that Build left empty get a new object, so the parts the scene already wired up
    // stay as they are. This comes before Start so that the level starts with no part missing.
    for (const auto& [name, part] : Parts())
      if (!(gsm->*part)) gsm->*part = Ref<SceneObject>(&engine.CreateObject(name, &hud));
    Start();
    gsm->currentPlayer->AddComponent<ThirdPersonInput>();
  }
  void SetAll(bool active) {
    for (const auto& [name, part] : Parts()) (gsm->*part)->SetActive(active);
  }
  // Reads the part's own flag, not that of its parents. A name that is not in Parts() makes at()
  // throw, so a misspelling cannot pass as a hidden part.
  bool Shown(const std::string& name) const { return (gsm->*Parts().at(name))->activeSelf(); }
  // Read from the store on every call, so it follows the steps that the game code writes.
  int Step() const { return Prefs::GetInt(keys::IsTutorial); }
  ThirdPersonInput& Input() { return *gsm->currentPlayer->GetComponent<ThirdPersonInput>(); }
};

// Each step's layout, as the table of the tutorial gives it (modes and the HUD view of a level
// played alone); every object not named keeps its state.
struct Layout {
  int step;
  // Names from Parts() separated by blanks. A name in neither list must keep its state, and if one
  // stood in both lists, shown would win.
  const char* shown;
  const char* hidden;
};
// Neighbouring string literals are joined as they stand, so a list that goes on to another line
// needs the blank before the closing quote; without it two names would merge into one that matches
// no part. Step 12 repeats the layout of step 7, as both lie past the lessons, and step -1 names
// nothing, so there every part must stay as it was.
const Layout kLayouts[] = {
    {0, "TutorialPanal TrackpadTutorial",
     "Grenade Rifle Melee AttackButton JoyStickButton AxeSelect JoyStickTutorial RevolverTutorial "
     "RifleTutorial GrenadeTutorial PMode PCMode Radar Indicator PauseButton timeBar "
     "PlayerArrowRedrerViewPort"},
    {1, "GameControlPanal JoyStickButton TutorialPanal JoyStickTutorial",
     "Grenade Rifle Melee AttackButton AxeSelect RevolverTutorial RifleTutorial GrenadeTutorial "
     "TrackpadTutorial PMode PCMode Radar Indicator PauseButton timeBar PlayerArrowRedrerViewPort"},
    {2, "GameControlPanal JoyStickButton TutorialPanal Radar Indicator playerhealthbarnew ActorHUD",
     "Grenade Rifle Melee AttackButton AxeAttack AxeSelect JoyStickTutorial RevolverTutorial "
     "RifleTutorial GrenadeTutorial TrackpadTutorial PMode PCMode PlayerArrowRedrerViewPort "
     "PauseButton timeBar"},
    {3, "GameControlPanal AttackButton JoyStickButton TutorialPanal PauseButton",
     "Grenade Rifle Melee AxeSelect JoyStickTutorial RevolverTutorial RifleTutorial "
     "GrenadeTutorial TrackpadTutorial PMode PCMode Radar Indicator timeBar "
     "PlayerArrowRedrerViewPort"},
    {4,
     "GameControlPanal Melee AttackButton JoyStickButton Radar Indicator PauseButton "
     "PlayerArrowRedrerViewPort ActorHUD PMode",
     "Grenade Rifle AxeSelect AxeAttack JoyStickTutorial RifleTutorial GrenadeTutorial "
     "TrackpadTutorial PCMode"},
    {5,
     "GameControlPanal Melee Rifle AttackButton JoyStickButton RifleTutorial Radar Indicator "
     "PauseButton PlayerArrowRedrerViewPort ActorHUD PMode",
     "Grenade AxeSelect AxeAttack JoyStickTutorial RevolverTutorial GrenadeTutorial "
     "TrackpadTutorial PCMode"},
    {6,
     "GameControlPanal Melee Rifle Grenade JoyStickButton Radar Indicator PauseButton "
     "PlayerArrowRedrerViewPort ActorHUD PMode",
     "AttackButton AxeSelect JoyStickTutorial RevolverTutorial RifleTutorial GrenadeTutorial "
     "TrackpadTutorial PCMode"},
    {7,
     "GameControlPanal Grenade Rifle Melee AttackButton JoyStickButton "
     "PlayerArrowRedrerViewPort Radar Indicator PauseButton PMode ActorHUD",
     "AxeSelect JoyStickTutorial RevolverTutorial RifleTutorial GrenadeTutorial TrackpadTutorial "
     "PCMode"},
    {12,
     "GameControlPanal Grenade Rifle Melee AttackButton JoyStickButton "
     "PlayerArrowRedrerViewPort Radar Indicator PauseButton PMode ActorHUD",
     "AxeSelect JoyStickTutorial RevolverTutorial RifleTutorial GrenadeTutorial TrackpadTutorial "
     "PCMode"},
    {-1, "", ""},
};

TEST_F(TutorialTest, EveryStepLaysOutItsControlsAndLeavesTheRest) {
  Begin();
  for (const Layout& layout : kLayouts) {
    const auto shown = Words(layout.shown);
    const auto hidden = Words(layout.hidden);
    // Both starting states are needed to check the parts a row does not name. Step 0 leaves out
    // AxeAttack, for example: starting from all shown catches a layout that hides it, starting
    // from all hidden catches one that shows it. No frame runs inside the loop, so delayed calls
    // of one step cannot disturb the next.
    for (bool before : {true, false}) {
      Prefs::SetInt(keys::IsTutorial, layout.step);
      SetAll(before);
      gsm->TutorialVsInput();
      for (const auto& [name, part] : Parts()) {
        const bool expected = shown.count(name) ? true : hidden.count(name) ? false : before;
        EXPECT_EQ(Shown(name), expected)
            << "step " << layout.step << ": " << name
            << (before ? " (all shown before)" : " (all hidden before)");
      }
    }
  }
}

TEST_F(TutorialTest, TimedAndCompanionLevelsShowTheTimerAndThePlayerModes) {
  // A timed level of 1:59 played with a companion. The table's row for step 5 leaves timeBar out
  // and shows PMode rather than PCMode, so what differs from it below comes from the kind of
  // level.
  Begin({GamePlayType::PlayerWithCompanion, true, 1, 59, true});
  Prefs::SetInt(keys::IsTutorial, 5);
  SetAll(false);
  gsm->TutorialVsInput();
  EXPECT_TRUE(Shown("timeBar"));
  EXPECT_TRUE(Shown("PCMode"));
  EXPECT_FALSE(Shown("PMode"));
  EXPECT_TRUE(Shown("PlayerButton"));
  EXPECT_TRUE(Shown("CompanionButton")) << "the companion is there";
}

TEST_F(TutorialTest, CameraTurnedPastEightyDegreesStartsTheMovementLesson) {
  Prefs::SetInt(keys::CurrentSelectedLevel, 0);
  Begin();
  gsm->TutorialVsInput();
  EXPECT_FALSE(Input().AutoShoot) << "level 0 starts without automatic fire";
  // Set before the first frame, because that frame takes the current angle as the starting point
  // and places the limits 80 degrees to either side: 30 + 80 = 110 and 30 - 80 = -50.
  Input().Set("CameraAngle", 30);
  Frames(1);
  EXPECT_TRUE(Input().isGetPosition);
  EXPECT_FLOAT_EQ(Input().CamraHorizotalPositionPositiveX, 110);
  EXPECT_FLOAT_EQ(Input().CamraHorizotalPositionNagitiveX, -50);
  // 79 degrees from the start, one short of the limit, so the step must not move however many
  // frames pass.
  Input().Set("CameraAngle", -49);
  Frames(3);
  EXPECT_EQ(Step(), 0);
  Input().Set("CameraAngle", -51);  // 81 degrees to the left
  Frames(1);
  EXPECT_EQ(Step(), 1);
  EXPECT_FALSE(Shown("JoyStickTutorial"));
  // The step is stored at once but its layout follows two seconds later: nothing yet at 1.95 s,
  // the hint at 2.05 s.
  RunFor(1.95);
  EXPECT_FALSE(Shown("JoyStickTutorial"));
  RunFor(0.1);
  EXPECT_TRUE(Shown("JoyStickTutorial")) << "two seconds later the movement hint is up";
  EXPECT_TRUE(Shown("TutorialPanal"));
  // Counted from the layout, not from the turn of the camera: about 1.6 s in, the panel is still
  // up, and about 1.9 s in, it is gone.
  RunFor(1.6);
  EXPECT_TRUE(Shown("TutorialPanal"));
  RunFor(0.3);
  EXPECT_FALSE(Shown("TutorialPanal")) << "1.8 s after the layout the panel hides itself";
  EXPECT_FALSE(Shown("JoyStickTutorial"));
  EXPECT_TRUE(Input().AutoShoot);
  EXPECT_FALSE(Input().AlwaysAim);
}

TEST_F(TutorialTest, OnlyAPushRightOrForwardEndsTheMovementLesson) {
  Prefs::SetInt(keys::IsTutorial, 1);
  Begin();
  Input().Set("CameraAngle", 135);  // wherever the camera looks
  Input().Set("Horizontal", -1);
  Input().Set("Vertical", -1);
  RunFor(3);
  // The limit itself is not enough; a push has to go beyond 0.9, which is why 0.95 ends the lesson
  // within one frame.
  Input().Set("Horizontal", 0.9f);
  Input().Set("Vertical", 0.9f);
  RunFor(1);
  EXPECT_EQ(Step(), 1) << "back-left, and a push of exactly 0.9, do not count";
  Input().Set("Vertical", 0.95f);
  Frames(1);
  EXPECT_EQ(Step(), 2);
  // As with the first lesson, the layout comes two seconds after the step has changed.
  RunFor(2.05);
  EXPECT_TRUE(Shown("playerhealthbarnew")) << "the step-2 layout";
}

TEST_F(TutorialTest, ReleasingAttackAtStepThreeHidesTheAttackHint) {
  Prefs::SetInt(keys::IsTutorial, 3);
  Begin();
  // The row for step 3 names neither AxeAttack nor ActorHUD, so with both set to the opposite of
  // what is expected, the changes seen below come from the release and not from a layout.
  gsm->AxeAttack->SetActive(true);
  gsm->ActorHUD->SetActive(false);
  Input().Set("Fire", 1);
  Frames(2);
  EXPECT_EQ(Prefs::GetInt(keys::AxePress), 0) << "holding it is not yet the release";
  Input().Set("Fire", 0);
  Frames(1);
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(Prefs::GetInt(keys::AxePress), 1);
  EXPECT_FALSE(Shown("AxeAttack"));
  EXPECT_TRUE(Shown("ActorHUD"));
}

TEST_F(TutorialTest, WeaponButtonsMoveTheStepsOnAndLayOutAtOnce) {
  Prefs::SetInt(keys::IsTutorial, 2);
  Prefs::SetInt(keys::BombQuantity, 2);
  Begin();
  meleeButton->Press();
  EXPECT_EQ(Step(), 3);
  // The row for step 2 hides this button and the row for step 3 shows it, so it tells the two
  // layouts apart.
  EXPECT_TRUE(Shown("AttackButton")) << "the step-3 layout";

  // At step 4 a gun press that makes the pistol the next target lays the step out again.
  Prefs::SetInt(keys::IsTutorial, 4);
  // With everything hidden, seeing Melee again proves that the layout ran, though the step stays
  // at 4.
  SetAll(false);
  gunButton->Target = Ref<SceneObject>(gsm->currentPlayer->Find("Gun2"));
  gunButton->type = 2;
  gunButton->y = false;
  gunButton->Press();
  EXPECT_TRUE(Shown("Melee"));
  EXPECT_EQ(Step(), 4);

  Prefs::SetInt(keys::IsTutorial, 6);
  SetAll(false);
  // Needs a bomb in stock, hence the quantity stored before Begin. The button checked next is
  // hidden in the row for step 6 and shown in the one for step 7.
  grenadeButton->Press();
  EXPECT_EQ(Step(), 7);
  EXPECT_TRUE(Shown("AttackButton")) << "the layout after the tutorial";
}

TEST_F(TutorialTest, PickUpLessonsAndTheRevolverHint) {
  Prefs::SetInt(keys::IsTutorial, 5);
  Begin();
  SetAll(false);
  gsm->RifleTutorialMethod();
  EXPECT_EQ(Prefs::GetInt("UnlockPlayer2"), 3);
  // The layout on screen is still that of step 5, with the rifle hint, while the stored step has
  // already moved on to 6.
  EXPECT_TRUE(Shown("RifleTutorial"));
  EXPECT_FALSE(Shown("Grenade"));
  EXPECT_EQ(Step(), 6) << "the rifle in hand ends its lesson";
  gsm->GrenadeTutorialMethod();
  // The row for step 6 hides this hint, so the pick-up has to show it itself.
  EXPECT_TRUE(Shown("GrenadeTutorial"));
  EXPECT_TRUE(Shown("Grenade"));
  EXPECT_FALSE(Shown("RifleTutorial"));
  Prefs::SetInt(keys::IsTutorial, 7);
  gsm->RifleTutorialMethod();
  EXPECT_EQ(Step(), 7) << "a later rifle pick-up moves nothing back";

  gsm->RevolverTutorialMethod();
  EXPECT_TRUE(Shown("TutorialPanal"));
  EXPECT_FALSE(Shown("Rifle"));
  gsm->RevolverTutorial->SetActive(true);
  gsm->EnableRevolver();
  gsm->object().SetActive(false);  // a call by name still runs on an inactive object
  // The hint goes between 2.4 and 2.6 s after EnableRevolver, even though its object was switched
  // off in the meantime.
  RunFor(2.4);
  EXPECT_TRUE(Shown("RevolverTutorial"));
  RunFor(0.2);
  EXPECT_FALSE(Shown("RevolverTutorial"));
}

TEST_F(TutorialTest, StepOneLaidOutTwiceHidesThePanelTwice) {
  Prefs::SetInt(keys::IsTutorial, 1);
  Begin();
  Input().AlwaysAim = true;
  gsm->TutorialVsInput();
  // The two layouts come one second apart and each hides the panel 1.8 s later, at 1.8 s and 2.8
  // s. The checks fall at 1.85 s and 2.85 s, with the panel shown again by hand in between, so the
  // second hide cannot be mistaken for the first.
  RunFor(1);
  gsm->TutorialVsInput();
  RunFor(0.85);
  EXPECT_FALSE(Shown("TutorialPanal"));
  gsm->TutorialPanal->SetActive(true);
  RunFor(1);
  EXPECT_FALSE(Shown("TutorialPanal")) << "the second layout's own call";
  gsm->currentPlayer->GetComponent<ThirdPersonInput>()->AlwaysAim = true;
  // Takes effect at once; no frame runs before the check.
  gsm->enable();
  EXPECT_FALSE(Input().AlwaysAim);
}

}  // namespace
}  // namespace outbreak
