#pragma once
// The customization screen: buying and choosing a character, and dressing it in six categories
// of accessories bought with cash. What is shown on the screen's models follows every selection;
// the profile changes only on buy and equip. While the third level is the selected one the screen
// walks the player through select, buy and equip once.
#include <string>
#include <string_view>
#include <vector>

#include "frontend/top_bar_script.h"
#include "levelplay/info_dialoge.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/model_turntable.h"
#include "platform/ui/text.h"

namespace outbreak {

class ProperticesChecker;

class CharacterCustomization : public Component {
 public:
  static Ref<CharacterCustomization> instance;

  Ref<ModelTurntable> CharacterRendrer;
  Ref<AudioSource> buttonAudioSource;
  std::vector<Ref<SceneObject>> CustomizationPlayers;  // each carries a ProperticesChecker
  std::vector<int> CustomizationPlayersPrice;
  std::vector<Ref<SceneObject>> PlayerAssosories;  // the six category tabs; child 0 highlights
  std::vector<std::string> Faces;                  // face sprite per character
  std::vector<std::string> Mask, Cloths, Glasses, Shoes, Hat, Pants;  // item sprites
  std::vector<int> MaskPrice, ClothsPrice, GlassesPrice, ShoesPrice, HatPrice, PantsPrice;
  std::vector<Ref<SceneObject>> GridBox;  // item tiles with Image and Button; child 0 highlights
  std::string EmptyBox;
  Ref<Text> PriceText;
  Ref<SceneObject> ItemBuyButton, ItemEquippButton, ItemEquippedButton;
  Ref<SceneObject> PlayerBuyButton, PlayerSelectButton, PlayerSelectedButton;
  Ref<Text> characterPriceText;
  Ref<InfoDialoge> infoDialoge;
  Ref<TopBarScript> topBarScript;
  Ref<SceneObject> characterSelecttutorial, BuyButtonTutorial, EquipButtonTutorial;

  // Run-time state, readable by the driver.
  int CurrentSelectedProperties = 0;  // the category shown
  int CurrentSelectedPlayer = 0;      // the character shown; a new screen starts at 0
  int previousSelectedCloths = 0, previousSelectedGlasses = 0, previousSelectedHat = 0;
  int previousSelectedMask = 0, previousSelectedPants = 0, previousSelectedShoes = 0;
  int CurrentSelectedEntity = 0;
  int leveltoload = 0;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnRemove() override;

  void SelectProperties(int category);
  void ImplementSetting(int category);
  void SelectItem(int c);
  void BuyItem();
  void EquppiedItem();
  void NextCharacter();
  void PreviousCharacter();
  void BuyPlayer();
  void SelectPlayer();

  static void Describe(Reflect<CharacterCustomization>& r);
  static void ResetClassState() { instance.reset(); }

 private:
  // One category's scene data and profile keys.
  struct Category {
    const std::vector<std::string>* sprites;
    const std::vector<int>* prices;
    std::string_view ownedKey;
    std::string_view equippedKey;
    int* previous;
    std::vector<Ref<SceneObject>> ProperticesChecker::*accessories;
    bool faceOnTileZero;
    int count() const;
  };
  static constexpr int kClothes = 1;

  bool IsCategory(int k) const { return k >= 0 && k < 6; }
  Category CategoryOf(int k);
  bool IsCharacter(int i) const;
  ProperticesChecker* ShownAccessoryTable() const;
  void ShowCharacter(bool shown);
  void HighlightTab(int category);
  void StepCharacter(int step);
  void ShowPlayerState();
  void ChooseShownCharacter();
  bool ItemOwned(int c);
  bool InTutorial() const;
  void HideTutorialMarkers();
  void Click();
  void Tell(const std::string& message);
  void RefreshTopBar();
};

}  // namespace outbreak
