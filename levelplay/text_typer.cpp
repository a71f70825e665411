#include "levelplay/text_typer.h"

#include "levelplay/game_state_manager.h"

#include "levelplay/info_dialoge.h"

namespace outbreak {

namespace {

constexpr float kTypingDelay = 0.5f;
constexpr float kClosingStep = 1.0f;

// Bytes of the character that starts at `i`. Names typed in the front end may be more than
// ASCII, and half of a UTF-8 character is no letter to show; a broken sequence goes a byte at a
// time.
size_t CharacterLength(const std::string& s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const size_t want = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  size_t end = i + 1;
  while (end < s.size() && end - i < want && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
    ++end;
  return end - i;
}

}  // namespace

void TextTyper::OnStart() {
  if (useInfoDialog)
    if (auto* dialog = object().GetComponentInParent<InfoDialoge>()) infoDialoge = dialog;
  if (autoStart && textt) {
    std::string own = textt->text;
    StartTexting(own);
  }
}

void TextTyper::OnFrame() {
  if (!useInfoDialog || !watchingForEnd_ || !textt) return;
  if (textt->text == myText) {
    watchingForEnd_ = false;
    StartClosing();
  }
}

void TextTyper::StartTexting(const std::string& s) {
  myText = s;
  if (textt) textt->text.clear();
  watchingForEnd_ = true;
  CallLater("Method", kTypingDelay);
}

void TextTyper::StartTextingForRewardedProperty(const std::string& s) {
  myTextForRewardedProperty = s;
  if (texttForRewardedProperty) texttForRewardedProperty->text.clear();
  CallLater("MethodForRewardedProperty", kTypingDelay);
}

void TextTyper::Method() {
  StartSequence(TypeInto(&TextTyper::textt, myText, false));
}

void TextTyper::MethodForRewardedProperty() {
  StartSequence(TypeInto(&TextTyper::texttForRewardedProperty, myTextForRewardedProperty, true));
}

Sequence TextTyper::TypeInto(Ref<Text> TextTyper::*label, std::string text, bool closeWhenTyped) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharacterLength(text, i);
    if (Text* l = (this->*label).get()) l->text.append(text, i, length);
    i += length;
    co_await Wait(letterPause);
    // The second mode closes its dialog from here, once the label holds the whole text.
    if (closeWhenTyped && useInfoDialog && (this->*label) &&
        (this->*label)->text == myTextForRewardedProperty) {
      if (infoDialoge) infoDialoge->HideDialoges();
      StartClosing();
    }
  }
}

void TextTyper::StartClosing() {
  // On the dialog when there is one: closing hides the panel this typer's label sits in, and a
  // sequence of the typer's own would stop right there, before the typer is switched off.
  Component& runner = infoDialoge ? static_cast<Component&>(*infoDialoge) : *this;
  runner.StartSequence(Closing(Ref<TextTyper>(this), infoDialoge));
}

Sequence TextTyper::Closing(Ref<TextTyper> typer, Ref<InfoDialoge> dialog) {
  co_await Wait(kClosingStep);
  if (dialog) dialog->HideDialoges();
  // The tutorial's controls come back as the message goes.
  if (GameStateManager* gsm = GameStateManager::instance) gsm->TutorialVsInput();
  co_await Wait(kClosingStep);
  if (typer) typer->SetEnabled(false);
}

void TextTyper::Describe(Reflect<TextTyper>& r) {
  r.about("Types a text into a label letter by letter, in game time");
  r.field("autoStart", &TextTyper::autoStart, "type the label's own text at start");
  r.field("useInfoDialog", &TextTyper::useInfoDialog,
          "the typer belongs to an info dialog and closes it when done");
  r.field("textt", &TextTyper::textt, "the label typed into");
  r.field("texttForRewardedProperty", &TextTyper::texttForRewardedProperty,
          "a second label for the second typing mode");
  r.field("letterPause", &TextTyper::letterPause, "seconds between letters");
  r.field("myText", &TextTyper::myText, "the full text of the first mode");
  r.field("infoDialoge", &TextTyper::infoDialoge, "the dialog it belongs to, found at start");
  r.call("StartTexting", &TextTyper::StartTexting);
  r.call("StartTextingForRewardedProperty", &TextTyper::StartTextingForRewardedProperty);
  r.call("Method", &TextTyper::Method);
  r.call("MethodForRewardedProperty", &TextTyper::MethodForRewardedProperty);
}

OUTBREAK_COMPONENT(TextTyper)

}  // namespace outbreak
