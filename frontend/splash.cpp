/*
 * Prepares the profile and the device at launch, then picks the next scene. OnCreate applies the
 * stored settings, fills in a profile whose FirstRun is still 0, and either moves on at once or
 * shows the consent panel and waits for a button. Both buttons store the consent and end in
 * GDPRDone, which starts the load and sets FirstRun last. Leaving the game at the panel therefore
 * keeps FirstRun at 0, and the next launch writes the starting values and asks again.
 */
#include "frontend/splash.h"

#include "frontend/front_end_ui.h"
#include "frontend/look_controls.h"
#include "frontend/settings.h"
#include "frontend/sound_volumes.h"
#include "platform/engine/log.h"
#include "platform/services/screen_settings.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

// FirstRun is only compared with 0 here, so 3 counts as set just as any other non-zero value
// would.
constexpr int kFlagSet = 3;
constexpr int kLevelsForFrontEnd = 2;

}  // namespace

void Splash::OnCreate() {
  ScreenSettings::SetSleepTimeout(ScreenSettings::kNeverSleep);
  Settings::ApplyStoredScreenSettings();
  LookControls::ApplyStored();
  SoundVolumes::ApplyStored();
  // The reward timer keeps one widget alive across the scene loads of one launch only.
  Prefs::SetInt(keys::TimerFirstRun, 0);
  // These writes overwrite whatever the keys held, so they must stay behind this test: run for a
  // returning player, they would put cash and gold back to the starting balances.
  if (Prefs::GetInt(keys::FirstRun) == 0) {
    Prefs::SetInt(keys::AmbientSound, kFlagSet);
    Prefs::SetInt(keys::AmbientMusic, kFlagSet);
    Prefs::SetInt(keys::IsPlayerNameSet, kFlagSet);  // the main menu asks for the name
    Prefs::SetInt(keys::CurrentlySelectedGun, 0);
    Prefs::SetInt(keys::Cash, startingCash);
    Prefs::SetInt(keys::Gold, startingGold);
    Prefs::SetInt(keys::IsTutorial, 0);
  }
  // The block above leaves FirstRun alone, so this is the exact opposite of its test: a returning
  // player skips the panel and a new one falls through to it.
  if (Prefs::GetInt(keys::FirstRun) != 0) {
    GDPRDone();
    return;
  }
  SetActive(gdprPanel, true);
  SetActive(loadingScreen, false);
}

void Splash::RecordConsent() {
  // Both keys are written before GDPRDone starts the load, so the consent is in the profile by the
  // time the next scene runs.
  Prefs::SetInt(keys::GDPRValue, 1);
  Prefs::SetInt(keys::IsGDPRSet, kFlagSet);
  GDPRDone();
}

void Splash::SeeReleventAds() { RecordConsent(); }
void Splash::SeeLessReleventAds() { RecordConsent(); }

void Splash::GDPRDone() {
  SetActive(gdprPanel, false);
  SetActive(loadingScreen, true);
  // A count of 2 or more loads SceneName. A count of 0 or 1 loads SceneName1 and goes back to 0,
  // so one finished level does not carry over to the next launch.
  if (Prefs::GetInt(keys::myCurrentlevel) >= kLevelsForFrontEnd) {
    Load(SceneName);
  } else {
    // One level done since the last reset is not enough: the first level again, counted afresh.
    Prefs::SetInt(keys::CurrentSelectedLevel, 0);
    Load(SceneName1);
    Prefs::SetInt(keys::myCurrentlevel, 0);
  }
  // Marks the profile as set up on both paths. Set any earlier than the test in OnCreate, it would
  // make a new player skip the panel.
  Prefs::SetInt(keys::FirstRun, kFlagSet);
}

void Splash::Load(const std::string& scene) {
  if (sceneLoader) {
    sceneLoader->LoadScene(scene);
    return;
  }
  // Without its loader the splash still sends the player on rather than standing forever.
  Log::Write("Splash: no scene loader; loading \"" + scene + "\" directly");
  engine().LoadSceneAsync(scene);
}

void Splash::Describe(Reflect<Splash>& r) {
  r.about("The game's first scene: keeps the screen awake, gives a brand-new profile its starting "
          "values, asks once for advertising consent, then sends the player on — into the first "
          "story level while fewer than two levels are done, else to the front end");
  r.field("startingCash", &Splash::startingCash, "cash balance given to a new profile");
  r.field("startingGold", &Splash::startingGold, "gold balance given to a new profile");
  r.field("gdprPanel", &Splash::gdprPanel, "the consent panel with its two buttons");
  r.field("loadingScreen", &Splash::loadingScreen,
          "the loading screen shown while the next scene loads");
  r.field("SceneName", &Splash::SceneName, "the front end, for a returning player");
  r.field("SceneName1", &Splash::SceneName1, "the story scene, which starts the selected level");
  r.field("sceneLoader", &Splash::sceneLoader,
          "brings the next scene in behind its loading screen");
  r.call("SeeReleventAds", &Splash::SeeReleventAds);
  r.call("SeeLessReleventAds", &Splash::SeeLessReleventAds);
  r.call("GDPRDone", &Splash::GDPRDone);
}

OUTBREAK_COMPONENT(Splash)

}  // namespace outbreak
