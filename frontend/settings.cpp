/*
 * Moves settings between stored preferences, toggles and the things they control. Initialization
 * goes from store to toggles and then to the audio sources, while the setters go from a toggle or
 * id to the store. The sound steps read the toggles and not the store, so the toggles must be up
 * to date before they run.
 */
#include "frontend/settings.h"

#include "ads/interstitial_rule.h"
#include "platform/services/screen_settings.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/reward_timers.h"

namespace outbreak {

namespace {

// Only the exact value 3 counts as on; a stored 1, for example, reads as off.
bool StoredOn(std::string_view key) {
  return Prefs::GetInt(key) == Settings::kOn;
}

void Restore(const Ref<Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void Store(std::string_view key, const Ref<Toggle>& toggle) {
  // A toggle missing from the scene is stored as off.
  Prefs::SetInt(key, toggle && toggle->isOn() ? Settings::kOn : Settings::kOff);
}

void SourceOn(const Ref<AudioSource>& source, const Ref<Toggle>& toggle) {
  // The whole object is switched, not just its volume, and a missing toggle switches it off.
  if (source) source->object().SetActive(toggle && toggle->isOn());
}

// A stored value outside the three choices leaves the group as it is.
void ShowChoice(int stored, int low, int mid, int high, const Ref<Toggle>& lowToggle,
                const Ref<Toggle>& midToggle, const Ref<Toggle>& highToggle) {
  // Only the matching toggle is touched: a stored resolution of 720 switches on medResToggle and
  // makes no call on the other two.
  if (stored == low) Restore(lowToggle, true);
  if (stored == mid) Restore(midToggle, true);
  if (stored == high) Restore(highToggle, true);
}

}  // namespace

void Settings::OnEnable() {
  Initialization();
}

void Settings::OnStart() {
  AskForInterstitial();
}

void Settings::OnFrame() {
  // Repeated every frame while the panel runs.
  HideRewardTimersAndUpgrade();
}

void Settings::Initialization() {
  Restore(AmbientSound, StoredOn(keys::AmbientSound));
  Restore(colorEffect, StoredOn(keys::AmbientColor));
  Restore(AmbientMusic, StoredOn(keys::AmbientMusic));
  ShowChoice(Prefs::GetInt(keys::Resolution), kLowResolution, kMedResolution, kHighResolution,
             lowResToggle, medResToggle, highResToggle);
  ShowChoice(Prefs::GetInt(keys::Quality), kLowQuality, kMidQuality, kHighQuality, lowQualityToggle,
             midQualityToggle, highQualityToggle);
  // These come after the toggles are restored because they take the on or off state from them.
  ApplySound();
  ApplyMusic();
}

void Settings::Set_AmbientSound() {
  Store(keys::AmbientSound, AmbientSound);
  // The source is switched before the click because both use buttonAudioSource, so the click
  // follows the new setting.
  ApplySound();
  Click();
}

void Settings::Set_AmbientMusic() {
  Store(keys::AmbientMusic, AmbientMusic);
  ApplyMusic();
  Click();
}

void Settings::Set_ColorEffect() {
  // The colour effect is only stored here; no source or screen setting is changed with it.
  Store(keys::AmbientColor, colorEffect);
  Click();
}

void Settings::SetQualityLevel(int id) {
  Click();
  // The id is stored unchanged because ShowChoice later compares it with the quality constants to
  // pick the toggle.
  Prefs::SetInt(keys::Quality, id);
  ScreenSettings::SetQualityLevel(id, false);
}

void Settings::SetResolution(int id) {
  Click();
  // The same number goes to the store and to the screen settings, so the toggle restored later
  // matches the resolution asked for.
  Prefs::SetInt(keys::Resolution, id);
  ScreenSettings::SetResolution(id);
}

void Settings::ApplySound() {
  SourceOn(buttonAudioSource, AmbientSound);
}
void Settings::ApplyMusic() {
  SourceOn(bgMusicAudioSource, AmbientMusic);
}

void Settings::Click() {
  // With sound effects switched off this source's object is inactive.
  if (buttonAudioSource) buttonAudioSource->Play();
}

void Settings::Describe(Reflect<Settings>& r) {
  r.field("AmbientSound", &Settings::AmbientSound);
  r.field("AmbientMusic", &Settings::AmbientMusic);
  r.field("colorEffect", &Settings::colorEffect);
  r.field("lowQualityToggle", &Settings::lowQualityToggle);
  r.field("midQualityToggle", &Settings::midQualityToggle);
  r.field("highQualityToggle", &Settings::highQualityToggle);
  r.field("lowResToggle", &Settings::lowResToggle);
  r.field("medResToggle", &Settings::medResToggle);
  r.field("highResToggle", &Settings::highResToggle);
  r.field("buttonAudioSource", &Settings::buttonAudioSource);
  r.field("bgMusicAudioSource", &Settings::bgMusicAudioSource);
  r.call("Initialization", &Settings::Initialization);
  r.call("Set_AmbientSound", &Settings::Set_AmbientSound);
  r.call("Set_AmbientMusic", &Settings::Set_AmbientMusic);
  r.call("Set_ColorEffect", &Settings::Set_ColorEffect);
  r.call("SetQualityLevel", &Settings::SetQualityLevel);
  r.call("SetResolution", &Settings::SetResolution);
}

OUTBREAK_COMPONENT(Settings)

}  // namespace outbreak
