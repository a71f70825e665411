#pragma once
// The four panel switches the inventory and the shop share: back to the main menu, or over to
// the inventory, the weapon screen or the shop. Unlike the main menu's, they have no lock: a
// player who reached these panels has cleared the first level.
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace outbreak {

class PanelSwitches : public Component {
 public:
  Ref<AudioSource> buttonAudioSource;
  Ref<SceneObject> MainMenuPanal;
  Ref<SceneObject> GunSelectionPanal;
  Ref<SceneObject> InvetoryPanal;
  Ref<SceneObject> ShopPanal;

  void OnMissionClick();
  void OnInventoryClick();
  void OnGunSelectionClick();
  void OnShopClick();

  static void Describe(Reflect<PanelSwitches>& r);

 protected:
  PanelSwitches() = default;

 private:
  void ShowOnly(const Ref<SceneObject>& panel);
};

}  // namespace outbreak
