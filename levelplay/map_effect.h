#pragma once
// The sliding map and objective panel. The map starts open; the map views of the panel (the map,
// the radar) pin the checkpoint the player's arrow points at.
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/map_view.h"

namespace outbreak {

class MapEffect : public Component {
 public:
  Ref<Button> MapOpenButton;
  Ref<Button> MapClosingButton;
  Ref<SceneObject> Map;
  Ref<SceneObject> MapButtonObject;
  Ref<SceneObject> ObjectivePanal;
  Ref<SceneObject> RightArrows;
  Ref<SceneObject> LeftArrows;
  // OpenMap and CloseMap flip this flag, and each returns early when it already has the wanted
  // value.
  bool Isopened = false;

  void OnStart() override;
  void OnAfterFrame() override;

  void OpenMap();
  void CloseMap();

  static void Describe(Reflect<MapEffect>& r);

 private:
  // Sends one trigger name to both panels, so they move together.
  void Animate(const char* trigger);
  void ShowButtons(bool show);
  Sequence ShowButtonsAfterClosing();

  std::vector<Ref<MapView>> views_;
};

}  // namespace outbreak
