/*
 * Copies a level's settings into the game's coordinator and then sets the level going. The work
 * happens in OnStart, which needs a GameStateManager instance to exist by then and otherwise does
 * nothing. Later companion requests are passed on to the same coordinator.
 */
#include "levelplay/level_manager.h"

#include "levelplay/game_state_manager.h"
#include "platform/engine/time.h"

namespace outbreak {

LevelManager* LevelManager::instance = nullptr;

void LevelManager::OnCreate() { instance = this; }

// A level manager goes with its scene; a later scene must not reach it through `instance`.
void LevelManager::OnRemove() {
  // If another level manager was created before this one is removed, `instance` already points to
  // the newer one and must be left alone.
  if (instance == this) instance = nullptr;
}

void LevelManager::OnStart() {
  GameStateManager* gsm = GameStateManager::instance;
  if (!gsm) return;
  if (gamePlayType != GamePlayType::Player && gamePlayType != GamePlayType::PlayerWithCompanion)
    return;  // an unknown play type does not start the level
  // The time scale is global, so a slowed or paused value left from earlier play would otherwise
  // carry over into this level.
  Time::SetTimeScale(1);
  gsm->useTimeLimit = useTime;
  gsm->levelCash = onLevelCompleteCash;
  gsm->seconds = seconds;
  gsm->minutes = minutes;
  gsm->currentActiveLevel = Ref<LevelManager>(this);
  gsm->playerSpawnPoint = ManPlayer;
  // The companion settings are written for this play type only; for a lone player the
  // coordinator's companion fields stay as they are.
  if (gamePlayType == GamePlayType::PlayerWithCompanion) {
    gsm->companionSpawnPoint = WomanPlayer;
    gsm->InstenceSpawnCompanion = InstenceSpawnCompanion;
    gsm->gamePlayType = GamePlayType::PlayerWithCompanion;
  }
  // Has to come last: the limit, cash and spawn points above must be in place before the
  // coordinator acts on them.
  gsm->OkButton();
}

void LevelManager::spawnCompanion() {
  if (GameStateManager::instance) GameStateManager::instance->spwnMyCOmpanion();
}

void LevelManager::Describe(Reflect<LevelManager>& r) {
  r.about("The settings of one level, on its level root: handed to the coordinator when the root "
          "starts");
  r.field("gamePlayType", &LevelManager::gamePlayType, "alone or with a companion");
  r.field("useTime", &LevelManager::useTime, "the level has a time limit");
  r.field("seconds", &LevelManager::seconds, "starting seconds");
  r.field("minutes", &LevelManager::minutes, "starting minutes");
  r.field("onLevelCompleteCash", &LevelManager::onLevelCompleteCash, "cash paid on completion");
  r.field("ManPlayer", &LevelManager::ManPlayer, "player spawn point");
  r.field("WomanPlayer", &LevelManager::WomanPlayer, "companion spawn point");
  r.field("InstenceSpawnCompanion", &LevelManager::InstenceSpawnCompanion,
          "spawn the companion together with the player");
  r.call("spawnCompanion", &LevelManager::spawnCompanion);
}

OUTBREAK_COMPONENT(LevelManager)

}  // namespace outbreak
