#pragma once
// The game's first scene: keeps the screen awake, gives a brand-new profile its starting
// values, asks once for advertising consent, then sends the player on — into the first story
// level while fewer than two levels are done, else to the front end.
#include <string>

#include "ads/scene_loader.h"
#include "platform/engine/engine.h"

namespace outbreak {

class Splash : public Component {
 public:
  int startingCash = 100;
  int startingGold = 100;
  Ref<SceneObject> gdprPanel;
  Ref<SceneObject> loadingScreen;
  std::string SceneName;   // the front end, for a returning player
  std::string SceneName1;  // the story scene, which starts the selected level
  Ref<SceneLoader> sceneLoader;

  void OnCreate() override;

  // The two consent buttons: both record consent the same way.
  void SeeReleventAds();
  void SeeLessReleventAds();
  void GDPRDone();

  static void Describe(Reflect<Splash>& r);

 private:
  void RecordConsent();
  void Load(const std::string& scene);
};

}  // namespace outbreak
