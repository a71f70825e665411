#pragma once
// The dialog that asks a new player for a name: a typed prompt, then the input field and its OK
// button. An empty name buzzes the device and keeps the dialog open.
#include "frontend/top_bar_script.h"
#include "levelplay/text_typer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace outbreak {

class NameManager : public Component {
 public:
  Ref<TopBarScript> topBarScript;
  Ref<SceneObject> namePanel;
  Ref<TextTyper> nameText;
  Ref<InputField> nameInput;
  Ref<SceneObject> okButton;
  Ref<Text> placeholderText;
  Ref<AudioSource> buttonAudioSource;

  void OnEnable() override { Initialization(); }

  void Initialization();
  void EnterNameMethod();
  void ActiveButtons();
  void SetName();

  static constexpr const char* kPrompt = "Enter your name......!";

  static void Describe(Reflect<NameManager>& r);
};

}  // namespace outbreak
