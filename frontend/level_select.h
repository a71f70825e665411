#pragma once
// The level list: locks and numbers of the story levels, the next level's rewards, cleared marks,
// the gun-power gate before every second level from level 4 on, and starting a level.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class CharacterSelection;
class SceneLoader;

class LevelManager;

class LevelSelect : public Component {
 public:
  Ref<SceneObject> Playbutton;
  std::vector<Ref<SceneObject>> Eps;  // episode pages, ten levels each
  Ref<Text> GoldText, cashText;
  Ref<Text> Decription, Decription2;
  Ref<outbreak::CharacterSelection> charSelection;
  // One button per story level, in level order. Each has the current-level marker as child 0
  // and the clickable button as child 1, whose children are the lock icon and the number label.
  std::vector<Ref<SceneObject>> storyLevel_One;
  std::vector<int> LevelOneGold;
  // The settings of each story level, in level order: the cash the list shows for a level is
  // the cash its settings pay, read from the one place both the list and the level take it.
  std::vector<Ref<LevelManager>> levelSettings;
  std::vector<std::string> LevelOneDescription, LevelObjectives;
  Ref<AudioSource> buttonAudioSource;
  std::string storySceneName_One = "StoryOne_Levels";
  Ref<SceneObject> Loading;
  Ref<SceneLoader> sceneLoader;     // brings the story scene in behind its loading screen
  Ref<SceneObject> specialMission;  // the endless-level button
  std::vector<Ref<SceneObject>> levelCompletedButton;
  Ref<Text> healthQuantity, BombQuantity;
  std::vector<Ref<SceneObject>> levelSelectionTutorial;
  Ref<SceneObject> Insufficient_Panel, Insufficient_Panel_Small;
  Ref<SceneObject> StartButton2;  // stands in for Play while the gate is closed

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void CheckLocks();
  void AssignCurrentLevelPropety();
  void levelCOmpleteButton();
  void LoadLevel(int id);
  void playLevel();
  void loadUnlimitedLevel();
  void StartButton2On();
  void NextEp();
  void PreEp();
  void CharacterSelection();
  void OpenHealthPanels();
  void OpenBombPanels();
  void levelSelectioTutorial();
  void YesLevelSelectReward();
  void GetFreeCoins();
  void AdsOnBackButton();
  void selecterparticleOff();

  static void Describe(Reflect<LevelSelect>& r);

 private:
  void Click();
  void ShowLevelTexts(int level);
  void ShowMarkerOf(int button);
  void LoadStoryScene();

  int CurrentEp = 0;
  Ref<SceneObject> levelSelectionScreen_;
};

}  // namespace outbreak
