#pragma once
// The front end's hub. It decides which panel shows when the scene opens, keeps the inventory,
// weapon and shop panels locked until the first story level is cleared, runs the menu tutorial
// markers, pays the free-coin reward, opens the web links and quits the game.
#include <string>

#include "ads/scene_loader.h"
#include "frontend/top_bar_script.h"
#include "levelplay/info_dialoge.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace outbreak {

class CharacterSelection;

class MainMenu : public Component {
 public:
  Ref<SceneObject> MissionTutorial;
  Ref<SceneObject> MissionTutorialBG;
  Ref<SceneObject> MissionTutorialBG2;
  Ref<AudioSource> buttonAudioSource;
  Ref<SceneObject> MainMenuPlayer;
  Ref<SceneObject> MainMenuPanal;
  Ref<SceneObject> LevelPanal;
  Ref<SceneObject> GunSelectionPanal;
  Ref<SceneObject> InvetoryPanal;
  Ref<SceneObject> ShopPanal;
  Ref<TopBarScript> topBar;
  Ref<CharacterSelection> charSelection;  // the weapon screen
  Ref<SceneObject> nameDialouge;
  Ref<SceneObject> customiszationTutorial;
  Ref<InfoDialoge> infoDialoge;
  Ref<SceneObject> Loading;
  Ref<SceneObject> RewardPanel;
  Ref<SceneLoader> sceneLoader;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void InitializeName();
  void CharacterSelectionn();
  void loadUnlimitedLevel_mainMenu();
  void YesMainMenuReward();
  void NoMainMenuReward();
  void GetFreeCoins();
  void Exit();
  void RateUs();
  void Promotion(const std::string& s);
  void MoreGames();
  void FaceBook();
  void OpenURL(const std::string& val);
  void ToggleObject(SceneObject* target);
  void OnMissionOneClicked();
  void OnMissionTwoClicked();
  void OnMissionThreeClicked();
  void OnMissionClick();
  void OnInventoryClick();
  void OnGunSelectionClick();
  void OnShopClick();

  static constexpr int kFreeCoins = 100;
  static constexpr const char* kLockedText = "First Complete First level of Zombie Mission";
  static constexpr const char* kWeaponStoreLockedText =
      "You need To clear first level to unlock this feature";
  static constexpr const char* kMissionLaterText =
      "Sorry your are not able to open it It will Open up after some Time";
  static constexpr const char* kRewardText = "You received coins";
  static constexpr const char* kNoVideoText = "No video found!";

  static void Describe(Reflect<MainMenu>& r);

 private:
  void Tell(const std::string& text);
  // The inventory, weapon and shop panels wait for the first cleared level.
  bool Locked();
  void ShowPanels(bool main, bool weapon, bool inventory, bool shop);
  void ReturnWeaponScreenHere();
};

}  // namespace outbreak
