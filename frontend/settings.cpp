#include "frontend/settings.h"

#include <array>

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

// Three toggles of which one is the choice: the values they stand for, in the same order.
struct Group {
  std::array<int, 3> values;
  std::array<const Ref<Toggle>*, 3> toggles;

  const Ref<Toggle>* ToggleOf(int value) const {
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i] == value) return toggles[i];
    return nullptr;
  }
  // The toggle of `value` on, the other two off. A value outside the three leaves the group as
  // it is.
  void Show(int value) const {
    if (!ToggleOf(value)) return;
    for (size_t i = 0; i < values.size(); ++i) Restore(*toggles[i], values[i] == value);
  }
};

// What a toggle of the group just did, told by the value it stands for: switched on, it is the
// new choice; switched off, it was the choice and stays it, since one of three is always chosen.
// Returns whether `value` is now chosen anew.
bool Choose(const Group& group, int value) {
  const Ref<Toggle>* toggle = group.ToggleOf(value);
  if (toggle && *toggle && !(*toggle)->isOn()) {
    Restore(*toggle, true);
    return false;
  }
  group.Show(value);
  return true;
}

Group QualityGroup(const Settings& s) {
  return {{Settings::kLowQuality, Settings::kMidQuality, Settings::kHighQuality},
          {&s.lowQualityToggle, &s.midQualityToggle, &s.highQualityToggle}};
}

Group ResolutionGroup(const Settings& s) {
  return {{Settings::kLowResolution, Settings::kMedResolution, Settings::kHighResolution},
          {&s.lowResToggle, &s.medResToggle, &s.highResToggle}};
}

}  // namespace

// At every start of the game the screen takes the choices stored, before a toggle is touched. A
// profile that never chose keeps what the screen starts with.
void Settings::ApplyStoredScreenSettings() {
  const ProfileStore& store = Prefs::Store();
  if (store.HasInt(keys::Quality)) ScreenSettings::SetQualityLevel(Prefs::GetInt(keys::Quality), true);
  if (store.HasInt(keys::Resolution)) ScreenSettings::SetResolution(Prefs::GetInt(keys::Resolution));
}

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
  ResolutionGroup(*this).Show(Prefs::GetInt(keys::Resolution));
  QualityGroup(*this).Show(Prefs::GetInt(keys::Quality));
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
  if (!Choose(QualityGroup(*this), id)) return;
  Prefs::SetInt(keys::Quality, id);
  ScreenSettings::SetQualityLevel(id, false);
}

void Settings::SetResolution(int id) {
  Click();
  if (!Choose(ResolutionGroup(*this), id)) return;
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
  r.about("The settings panel: sound effects, music and the colour effect on and off, and the "
          "graphics quality and screen resolution");
  r.field("AmbientSound", &Settings::AmbientSound, "turns the sounds on or off");
  r.field("AmbientMusic", &Settings::AmbientMusic, "turns the music on or off");
  r.field("colorEffect", &Settings::colorEffect, "turns the colour effect on or off");
  r.field("lowQualityToggle", &Settings::lowQualityToggle, "picks the low quality level");
  r.field("midQualityToggle", &Settings::midQualityToggle, "picks the middle quality level");
  r.field("highQualityToggle", &Settings::highQualityToggle, "picks the high quality level");
  r.field("lowResToggle", &Settings::lowResToggle, "picks the low resolution");
  r.field("medResToggle", &Settings::medResToggle, "picks the middle resolution");
  r.field("highResToggle", &Settings::highResToggle, "picks the high resolution");
  r.field("buttonAudioSource", &Settings::buttonAudioSource,
          "the click, and the sound effects the sound toggle switches");
  r.field("bgMusicAudioSource", &Settings::bgMusicAudioSource, "the background music");
  r.call("Initialization", &Settings::Initialization);
  r.call("Set_AmbientSound", &Settings::Set_AmbientSound);
  r.call("Set_AmbientMusic", &Settings::Set_AmbientMusic);
  r.call("Set_ColorEffect", &Settings::Set_ColorEffect);
  r.call("SetQualityLevel", &Settings::SetQualityLevel);
  r.call("SetResolution", &Settings::SetResolution);
}

OUTBREAK_COMPONENT(Settings)

}  // namespace outbreak
