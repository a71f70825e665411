#include "frontend/name_manager.h"

#include "frontend/front_end_ui.h"
#include "frontend/player_name_rules.h"
#include "platform/services/vibration.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

constexpr float kPromptDelay = 0.1f;
constexpr float kButtonsDelay = 2.0f;

void ShowObjectOf(Component* component, bool shown) {
  if (component) component->object().SetActive(shown);
}

}  // namespace

void NameManager::Initialization() {
  if (nameText) {
    nameText->object().SetActive(true);
    if (nameText->textt) nameText->textt->text.clear();
  }
  // The stored name appears only as a placeholder; SetName reads the input field, so an untouched
  // field still counts as empty.
  if (placeholderText) placeholderText->text = Prefs::GetString(keys::PlayerName);
  ShowObjectOf(nameInput.get(), false);
  SetActive(okButton, false);
  // Both delays count from this point, so the input appears about 1.9 seconds after typing starts.
  // The strings must match the names registered in Describe.
  CallLater("EnterNameMethod", kPromptDelay);
  CallLater("ActiveButtons", kButtonsDelay);
}

void NameManager::EnterNameMethod() {
  if (nameText) nameText->StartTexting(kPrompt);
}

void NameManager::ActiveButtons() {
  ShowObjectOf(nameInput.get(), true);
  SetActive(okButton, true);
}

void NameManager::SetName() {
  front_end::Click(buttonAudioSource);
  // The field holds at most its character limit. What is stored must show as itself in the top
  // bar: a name that hides characters, or shows none, is refused and the dialog stays open, the
  // field emptied for a new try with the reason where the old name was shown.
  const std::string name = nameInput ? nameInput->text() : std::string();
  if (name.empty()) {
    Vibration::Vibrate();
    return;
  }
  if (const std::string refusal = WhyNameIsRefused(name); !refusal.empty()) {
    Vibration::Vibrate();
    if (nameInput) nameInput->SetText("");
    if (placeholderText) placeholderText->text = refusal;
    return;
  }
  Prefs::SetString(keys::PlayerName, name);
  Prefs::SetInt(keys::IsPlayerNameSet, 0);
  SetActive(namePanel, false);
  if (topBarScript) topBarScript->Initialization();
}

void NameManager::Describe(Reflect<NameManager>& r) {
  r.about("The dialog that asks a new player for a name: a typed prompt, then the input field and "
          "its OK button");
  r.field("topBarScript", &NameManager::topBarScript, "the top bar, told when the name changes");
  r.field("namePanel", &NameManager::namePanel, "the panel that asks for the name");
  r.field("nameText", &NameManager::nameText, "shows the stored name");
  r.field("nameInput", &NameManager::nameInput, "where the player types the name");
  r.field("okButton", &NameManager::okButton, "keeps the name typed");
  r.field("placeholderText", &NameManager::placeholderText,
          "shows the stored name while nothing is typed");
  r.field("buttonAudioSource", &NameManager::buttonAudioSource, "the click sound");
  r.call("Initialization", &NameManager::Initialization);
  r.call("EnterNameMethod", &NameManager::EnterNameMethod);
  r.call("ActiveButtons", &NameManager::ActiveButtons);
  r.call("SetName", &NameManager::SetName);
}

OUTBREAK_COMPONENT(NameManager)

}  // namespace outbreak
