/*
 * Runs one link of a level's chain of checkpoints, chosen by cutSceneOption. Non-trigger options
 * act in OnStart, trigger options when the player enters. Most paths show a camera or text, then
 * write the manager's two static flags, call NextCheckpoint and switch this object off. Paths that
 * need time, the enemy release and the level end, run as sequences on this component, so the
 * object has to stay on until they finish. A triggered cut-scene leaves the chain where it is
 * until WaitForResume is called.
 */
#include "scripting/checkpoint.h"

#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "levelplay/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "profile/prefs_manager.h"
#include "scripting/checkpoint_manager.h"
#include "scripting/door_open.h"
#include "scripting/level_wise_text.h"

namespace outbreak {

// Holds the checkpoint created last, as each one overwrites it in OnCreate.
Checkpoint* Checkpoint::instence = nullptr;

namespace {

// Both delays count from OnStart: text slot 0 comes on at 15 s and gives way to slot 1 at 15.5 s.
// The tutorial controls follow 0.7 s later, at 16.2 s.
constexpr float kShowDelay = 15;
constexpr float kDelayyesDelay = 15.5f;
constexpr float kTutorialDelay = 0.7f;
constexpr float kTextReadingTime = 3;


// The first argument, 0, is fixed, so these switches touch the first level's texts whichever level
// is running.
void FirstLevelSlot(size_t slot, bool active) {
  if (levelWiseText* texts = levelWiseText::instence) texts->Switch(0, slot, active);
}

void PlayPointSound(Engine& engine) {
  if (SceneObject* sound = engine.FindWithTag("PointSound"))
    if (auto* source = sound->GetComponent<AudioSource>()) source->Play();
}

}  // namespace

void Checkpoint::OnCreate() {
  instence = this;
  // The waves must not start with the scene; EnemyRelease switches this object on.
  SetActive(EnemySpawnManager, false);
}

void Checkpoint::OnRemove() {
  // A checkpoint created later may have taken the pointer over, and then it must stay.
  if (instence == this) instence = nullptr;
}

CheckpointManager* Checkpoint::Manager() const {
  // The manager assigned in the scene wins; the shared instance is the fallback.
  return CheckPointManager ? CheckPointManager.get() : CheckpointManager::instance;
}

void Checkpoint::ShowFollowCamera() {
  GameStateManager* gsm = GameStateManager::instance;
  if (!gsm) return;
  // Any other play type leaves both cameras as they are.
  if (gsm->gamePlayType == GamePlayType::Player) SetActive(gsm->PCameraClone, true);
  else if (gsm->gamePlayType == GamePlayType::PlayerWithCompanion) SetActive(gsm->PCCameraClone, true);
}

void Checkpoint::TypeMissionText() {
  if (!showMissionText) return;
  GameStateManager* gsm = GameStateManager::instance;
  if (gsm && gsm->infoDialoge) gsm->infoDialoge->ShowInformationWithTyping(missionText);
}

void Checkpoint::Advance() {
  // The flags are static, shared by all checkpoints, so they are written just before the call that
  // moves the chain, while they still describe this checkpoint.
  CheckpointManager::UseProgression = UseProgreessionBar;
  CheckpointManager::ForOtherObject = NextPointHaveNoFuntion;
  if (CheckpointManager* manager = Manager()) manager->NextCheckpoint();
}

void Checkpoint::AdvanceOrEnd() {
  // Switching the object off here would stop the sequence during its wait, before it reports the
  // level as completed.
  if (levelEnd) {
    StartSequence(LevelEnd());  // the sequence switches the checkpoint off when it is done
    return;
  }
  Advance();
  object().SetActive(false);
}

void Checkpoint::OnStart() {
  m_levelManager = Ref<LevelManager>(engine().FindComponent<LevelManager>());
  // Scheduled before the switch, so for every option.
  CallLater("Delayyes", kDelayyesDelay);
  CallLater("show", kShowDelay);
  GameStateManager* gsm = GameStateManager::instance;
  switch (cutSceneOption) {
    case CutSceneOption::Non_Trigger_Cut_Scene:
      SetActive(CutSceneCamPath, true);
      if (gsm) gsm->DisableInputPanal();
      // Level 0 opens its cut-scene without the mission text, even when showMissionText is set.
      if (PrefsManager::GetCurrentSelectedLevel() != 0) TypeMissionText();
      break;
    case CutSceneOption::Non_Trigger_Spawn_Enemy:
      ShowFollowCamera();
      TypeMissionText();
      StartSequence(EnemyRelease());
      break;
    case CutSceneOption::Non_Trigger_Show_Text_Only:
      ShowFollowCamera();
      TypeMissionText();
      AdvanceOrEnd();
      break;
    case CutSceneOption::Non_Trigger_Other_Object:
      // Sets the flag directly instead of going through Advance, so NextPointHaveNoFuntion is not
      // used and UseProgression keeps its earlier value.
      CheckpointManager::ForOtherObject = true;
      if (CheckpointManager* manager = Manager()) manager->NextCheckpoint();
      object().SetActive(false);
      break;
    default:
      break;  // the trigger options wait for the player
  }
}

void Checkpoint::RespawnWithCompanion() {
  SetActive(ActivateEnemies, true);
  LevelManager* level = m_levelManager.get();
  GameStateManager* gsm = GameStateManager::instance;
  // Set before the objective is handed over, so the level already asks for a companion when
  // SetCurrentLevelObjective runs.
  if (level) level->InstenceSpawnCompanion = true;
  if (gsm && level)
    gsm->SetCurrentLevelObjective(level->onLevelCompleteCash, level->useTime, level->seconds,
                                  level->minutes, level, level->ManPlayer.get(),
                                  level->WomanPlayer.get(), level->gamePlayType, true);
  TypeMissionText();
}

void Checkpoint::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  // Plays on each entry of the player, also for options that do nothing else here.
  PlayPointSound(engine());
  GameStateManager* gsm = GameStateManager::instance;
  switch (cutSceneOption) {
    // This option acts twice: OnStart shows the cut-scene path, and the player's entry later opens
    // the door, hides text slot 2 and moves the chain on.
    case CutSceneOption::Non_Trigger_Cut_Scene:
      if (CheckpointManager* manager = CheckpointManager::instance) manager->enable();
      if (DoorOpen* door = DoorOpen::instance) door->DoorOpenNow();
      FirstLevelSlot(2, false);
      object().SetActive(false);
      CheckpointManager::ForOtherObject = true;
      if (CheckpointManager* manager = CheckpointManager::instance) manager->NextCheckpoint();
      break;
    // Neither advances nor switches itself off: WaitForResume does both once the cut-scene is
    // over.
    case CutSceneOption::Trigger_Cut_Scene:
      SetActive(CutSceneCam, true);
      SetActive(CutSceneCamPath, true);
      if (gsm) gsm->DisableInputPanal();
      TypeMissionText();
      break;
    case CutSceneOption::Trigger_Spawn_Enemy:
      ShowFollowCamera();
      TypeMissionText();
      StartSequence(EnemyRelease());
      break;
    case CutSceneOption::Trigger_Show_Text_Only:
      ShowFollowCamera();
      // showMissionText decides more than the text here: without it the enemies stay off and the
      // player is not set up again with a companion.
      if (showMissionText) RespawnWithCompanion();
      AdvanceOrEnd();
      break;
    case CutSceneOption::Trigger_Other_Object:
      CheckpointManager::ForOtherObject = true;
      if (CheckpointManager* manager = Manager()) manager->NextCheckpoint();
      if (levelWiseText* texts = levelWiseText::instence) texts->level1();
      object().SetActive(false);
      break;
    default:
      break;  // the other non-trigger options acted at start
  }
}

Sequence Checkpoint::EnemyRelease() {
  // EnableTime is waited twice: with 2 seconds the waves start at 2 s and the chain moves on at 4
  // s.
  co_await Wait(EnableTime);
  // A missing wave manager is only logged; the chain still advances, so the level does not get
  // stuck here.
  if (EnemySpawnManager) EnemySpawnManager->SetActive(true);
  else Log::Write("Enemy Manager Not Assign");
  co_await Wait(EnableTime);
  Advance();
  object().SetActive(false);
}

Sequence Checkpoint::LevelEnd() {
  // Leaves 3 seconds to read the text; without text the level completes at once.
  if (showMissionText) co_await Wait(kTextReadingTime);
  if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
  Advance();
  // Comes last, because switching the object off also ends this sequence.
  object().SetActive(false);
}

void Checkpoint::WaitForResume() {
  Advance();
  // The path goes off before the follow camera comes on, handing the view back to play.
  SetActive(CutSceneCamPath, false);
  ShowFollowCamera();
  object().SetActive(false);
}

void Checkpoint::show() { FirstLevelSlot(0, true); }

// Ends level 0's opening cut-scene: the camera goes off and the controls come back.
void Checkpoint::Delayyes() {
  SetActive(CutSceneCam, false);
  if (GameStateManager* gsm = GameStateManager::instance) gsm->CutSceneCompleted11();
  FirstLevelSlot(0, false);
  FirstLevelSlot(1, true);
  CallLater("dealyyes", kTutorialDelay);
}

// Lays out the controls for the player's tutorial step.
void Checkpoint::dealyyes() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->TutorialVsInput();
}

void Checkpoint::Describe(Reflect<Checkpoint>& r) {
  r.about("One checkpoint of a level's chain: a trigger that, by its option, plays a cut-scene, "
          "types an objective, releases a wave manager, re-spawns the player with a companion, or "
          "ends the level");
  r.field("cutSceneOption", &Checkpoint::cutSceneOption, "what the checkpoint does");
  r.field("EnemySpawnManager", &Checkpoint::EnemySpawnManager,
          "the wave manager's object; kept inactive until released");
  r.field("CheckPointManager", &Checkpoint::CheckPointManager,
          "the chain this checkpoint belongs to");
  r.field("m_levelManager", &Checkpoint::m_levelManager, "the level's settings component");
  r.field("EnableTime", &Checkpoint::EnableTime,
          "delay before and after releasing the wave manager");
  r.field("CutSceneCam", &Checkpoint::CutSceneCam, "the cut-scene camera");
  r.field("CutSceneCamPath", &Checkpoint::CutSceneCamPath,
          "the animated path the cut-scene camera follows");
  r.field("showMissionText", &Checkpoint::showMissionText,
          "type `missionText` into the info dialog");
  r.field("missionText", &Checkpoint::missionText, "the objective text");
  r.field("levelEnd", &Checkpoint::levelEnd, "this checkpoint ends the level in success");
  r.field("UseProgreessionBar", &Checkpoint::UseProgreessionBar,
          "value written to `UseProgression` when this checkpoint advances the chain");
  r.field("NextPointHaveNoFuntion", &Checkpoint::NextPointHaveNoFuntion,
          "value written to `ForOtherObject` when this checkpoint advances the chain");
  r.field("ActivateEnemies", &Checkpoint::ActivateEnemies,
          "enemies released by a `Trigger_Show_Text_Only` checkpoint");
  // CallLater finds show, Delayyes and dealyyes by these strings, so a renamed method needs its
  // string changed in both places.
  r.call("show", &Checkpoint::show);
  r.call("Delayyes", &Checkpoint::Delayyes);
  r.call("dealyyes", &Checkpoint::dealyyes);
  r.call("ResumeGame", &Checkpoint::ResumeGame);
  r.call("WaitForResume", &Checkpoint::WaitForResume);
}

OUTBREAK_COMPONENT(Checkpoint)

}  // namespace outbreak
