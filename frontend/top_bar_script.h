#pragma once
// The bar above every front-end panel: the player's name and balances, the settings button, a
// rewarded video for more coins, and the store and privacy links. The balances are read again
// every frame, so a change made anywhere shows at once.
#include <string>

#include "levelplay/info_dialoge.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class TopBarScript : public Component {
 public:
  // The most recently enabled top bar; other panels refresh the bar through it.
  static Ref<TopBarScript> instance;

  Ref<Text> nameText;
  Ref<Text> cashText;
  Ref<Text> GoldText;
  // Empty: the privacy policy of the game's link settings.
  std::string PrivacyPolicyURL;
  Ref<AudioSource> buttonAudioSource;
  Ref<InfoDialoge> infoDialoge;
  Ref<SceneObject> Setting;

  void OnEnable() override;
  void OnFrame() override;
  void OnRemove() override;

  void Initialization();
  void SettingPanal();
  void GetMoreCoin();
  void RateUs();
  void MoreGames();
  void OpenUrl();

  static void Describe(Reflect<TopBarScript>& r);
  static void ResetClassState() { instance.reset(); }
};

}  // namespace outbreak
