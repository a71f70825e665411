#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace outbreak {

// The settings screen's row for a desktop player's mouse: how fast it turns the camera, changed in
// steps and shown in percent, and whether moving it up looks down. Kept in the profile ("LookSpeed",
// "InvertLook") and handed to the input layer at once and at every start of the game.
class LookControls : public Component {
 public:
  Ref<Text> speedText;
  Ref<Toggle> invertToggle;
  int step = 10;  // percent per press

  void OnEnable() override;

  void Faster();
  void Slower();
  void Set_InvertLook();

  // What the profile holds, handed to the input layer; a profile that never chose keeps the
  // input layer's own.
  static void ApplyStored();

  static void Describe(Reflect<LookControls>& r);

 private:
  void Change(int by);
  void Show();
};

}  // namespace outbreak
