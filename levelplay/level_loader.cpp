/*
 * Picks one level root at scene start and activates it. OnCreate first switches off all the roots,
 * then OnStart chooses by priority: the testing level, a pending endless request, and last the
 * story level selected in the profile. OnFrame separately keeps the rifle object active for
 * certain guns.
 */
#include "levelplay/level_loader.h"

#include "levelplay/game_state_manager.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr int kEndlessLevelRoot = 9;
constexpr int kEndlessRequested = 100;
constexpr int kEndlessLoaded = 101;
}  // namespace

void LevelLoader::OnCreate() {
  for (auto& level : levels)
    if (level) level->SetActive(false);
}

void LevelLoader::ShowLevel(int index) {
  // A profile naming a level this scene does not have shows none.
  if (index < 0 || static_cast<size_t>(index) >= levels.size() || !levels[index]) return;
  levels[index]->SetActive(true);
}

void LevelLoader::OnStart() {
  if (testingGame) {
    // levelNumber counts from 1 and the list from 0, so 1 shows entry 0; a levelNumber of 0
    // becomes -1 and shows nothing.
    ShowLevel(levelNumber - 1);
    return;
  }
  if (Prefs::GetInt(keys::UnlimitedLevel) == kEndlessRequested) {
    ShowLevel(kEndlessLevelRoot);
    // Marks the request as used. The next start falls through to the selected story level unless
    // 100 has been stored again.
    Prefs::SetInt(keys::UnlimitedLevel, kEndlessLoaded);
    return;
  }
  levelToLoad = Prefs::GetInt(keys::CurrentSelectedLevel);
  ShowLevel(levelToLoad);
}

void LevelLoader::OnFrame() {
  int gun = Prefs::GetInt(keys::myGuns);
  GameStateManager* gsm = GameStateManager::instance;
  // Applied every frame, so a change of gun during play takes effect, and a rifle hidden elsewhere
  // comes back on the next frame. Nothing here switches it off for other guns.
  if (gun >= 1 && gun <= 4 && gsm && gsm->Rifle) gsm->Rifle->SetActive(true);
}

void LevelLoader::Describe(Reflect<LevelLoader>& r) {
  r.about("Shows exactly one level root of a gameplay scene: the chosen story level, the endless "
          "level, or a fixed level while testing");
  r.field("levels", &LevelLoader::levels,
          "entry i: story level i; entry 9 is also the endless level");
  r.field("testingGame", &LevelLoader::testingGame, "ignore the profile and show `levelNumber`");
  r.field("levelNumber", &LevelLoader::levelNumber, "1-based, with testingGame");
  r.field("levelToLoad", &LevelLoader::levelToLoad,
          "the level index taken from the profile at start");
}

OUTBREAK_COMPONENT(LevelLoader)

}  // namespace outbreak
