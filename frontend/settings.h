#pragma once
// The settings panel: sound effects, music and the colour effect on and off, and the graphics
// quality and screen resolution. Every change is stored at once; sound and music switch their
// sources at once, a quality or resolution choice goes to the screen settings the window uses.
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/toggle.h"

namespace outbreak {

class Settings : public Component {
 public:
  Ref<Toggle> AmbientSound, AmbientMusic, colorEffect;
  Ref<Toggle> lowQualityToggle, midQualityToggle, highQualityToggle;
  Ref<Toggle> lowResToggle, medResToggle, highResToggle;
  Ref<AudioSource> buttonAudioSource;  // the click, and the sound effects the sound toggle switches
  Ref<AudioSource> bgMusicAudioSource;  // the background music

  static constexpr int kOn = 3;
  static constexpr int kOff = 0;
  static constexpr int kLowQuality = 0, kMidQuality = 3, kHighQuality = 5;
  static constexpr int kLowResolution = 506, kMedResolution = 720, kHighResolution = 1080;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  // Shows the stored settings; the toggles' listeners hear nothing of it, so nothing is stored.
  void Initialization();
  void Set_AmbientSound();
  void Set_AmbientMusic();
  void Set_ColorEffect();
  void SetQualityLevel(int id);
  void SetResolution(int id);

  // The quality and resolution a player chose, handed to the screen when the game starts.
  static void ApplyStoredScreenSettings();

  static void Describe(Reflect<Settings>& r);

 private:
  void ApplySound();
  void ApplyMusic();
  void Click();
};

}  // namespace outbreak
