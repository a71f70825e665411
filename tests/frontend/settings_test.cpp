/*
 * Checks how stored sound, music, colour, quality and resolution choices appear on the settings
 * toggles, and how a click stores and applies a new one. Open wires each toggle's change event to
 * a named Settings operation, so a click travels through that call to Prefs and on to the audio
 * objects or ScreenSettings. The panel shows what is stored when it is activated, so Prefs must be
 * seeded before Open is called.
 */
#include "frontend/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/car_controls_settings.h"
#include "platform/services/screen_settings.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class SettingsTest : public LaunchFixture {
 protected:
  // The panel with every toggle wired to its operation, as the scene has it.
  Settings& Open() {
    SceneObject& audio = engine.CreateObject("Audio");
    // Each source has an object of its own, because turning sound or music off deactivates the
    // object that holds the source.
    click = &engine.CreateObject("ButtonSound", &audio).AddComponent<AudioSource>();
    click->clip = "ButtonClick";
    music = &engine.CreateObject("Music", &audio).AddComponent<AudioSource>();
    panel = &engine.CreateObject("SettingsPanal");
    // Activation comes last, once all references and listeners are in place, because the toggles
    // are expected to show the stored values right after it, without a frame.
    panel->SetActive(false);
    Settings& settings = panel->AddComponent<Settings>();
    settings.buttonAudioSource = Ref<AudioSource>(click);
    settings.bgMusicAudioSource = Ref<AudioSource>(music);
    settings.AmbientSound = AddToggle("Sound", "Set_AmbientSound");
    settings.AmbientMusic = AddToggle("Music", "Set_AmbientMusic");
    settings.colorEffect = AddToggle("Color", "Set_ColorEffect");
    settings.lowQualityToggle = AddToggle("LowQuality", "SetQualityLevel", 0);
    settings.midQualityToggle = AddToggle("MidQuality", "SetQualityLevel", 3);
    settings.highQualityToggle = AddToggle("HighQuality", "SetQualityLevel", 5);
    settings.lowResToggle = AddToggle("LowRes", "SetResolution", 506);
    settings.medResToggle = AddToggle("MedRes", "SetResolution", 720);
    settings.highResToggle = AddToggle("HighRes", "SetResolution", 1080);
    panel->SetActive(true);
    return settings;
  }
  // The listener targets the Settings on the panel, so both must exist before this is called. A
  // negative arg means the call takes no argument; 0 is still passed on, as the low quality toggle
  // needs.
  Ref<Toggle> AddToggle(const std::string& name, const std::string& call, int arg = -1) {
    Toggle& toggle = engine.CreateObject(name, panel).AddComponent<Toggle>();
    EventCall listener;
    listener.target = Ref<Component>(panel->GetComponent<Settings>());
    listener.call = call;
    if (arg >= 0) {
      listener.hasArg = true;
      listener.arg = Value(arg);
    }
    toggle.onValueChanged.calls.push_back(listener);
    return Ref<Toggle>(&toggle);
  }
  static int Clicks() {
    int n = 0;
    // Only lines that begin with the play message count, each adding 1. Nothing is reset here, so
    // the result covers all clicks logged so far.
    for (const std::string& line : Log::Lines()) n += line.find("audio: play \"ButtonClick\"") == 0;
    return n;
  }

  SceneObject* panel = nullptr;
  AudioSource* click = nullptr;
  AudioSource* music = nullptr;
};

TEST_F(SettingsTest, ANewProfileOpensWithSoundAndMusicOnAndStoresNothingByOpening) {
  // 3 is the stored value for on, and 0 is written for off.
  Prefs::SetInt(keys::AmbientSound, 3);
  Prefs::SetInt(keys::AmbientMusic, 3);
  Settings& settings = Open();
  EXPECT_TRUE(settings.AmbientSound->isOn());
  EXPECT_TRUE(settings.AmbientMusic->isOn());
  EXPECT_FALSE(settings.colorEffect->isOn());
  EXPECT_TRUE(click->object().activeSelf());
  EXPECT_TRUE(music->object().activeSelf());
  EXPECT_TRUE(settings.lowQualityToggle->isOn());  // an absent quality reads as 0
  // No resolution is stored, and the absent value matches none of the three heights, so this group
  // shows no choice.
  EXPECT_FALSE(settings.lowResToggle->isOn() || settings.medResToggle->isOn() ||
               settings.highResToggle->isOn());
  // Setting the toggles while opening must not behave like a user's click.
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(ScreenSettings::qualityLevel(), ScreenSettings::kHighestQuality);  // not applied
}

TEST_F(SettingsTest, TogglesStoreAtOnceAndSoundOffSilencesItsOwnClick) {
  Prefs::SetInt(keys::AmbientSound, 3);
  Prefs::SetInt(keys::AmbientMusic, 3);
  Settings& settings = Open();
  // The source is switched off before the click could play, so even this click is silent, and so
  // are the next two. Turning sound on again reactivates the source first, which makes that click
  // the only one counted.
  settings.AmbientSound->Click();
  EXPECT_EQ(Prefs::GetInt(keys::AmbientSound), 0);
  EXPECT_FALSE(click->object().activeSelf());
  EXPECT_EQ(Clicks(), 0);
  settings.AmbientMusic->Click();
  EXPECT_EQ(Prefs::GetInt(keys::AmbientMusic), 0);
  EXPECT_FALSE(music->object().activeSelf());
  settings.colorEffect->Click();
  EXPECT_EQ(Prefs::GetInt(keys::AmbientColor), 3);
  settings.AmbientSound->Click();
  EXPECT_EQ(Prefs::GetInt(keys::AmbientSound), 3);
  EXPECT_TRUE(click->object().activeSelf());
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingsTest, QualityAndResolutionAreStoredAndGoToTheScreen) {
  Settings& settings = Open();
  settings.midQualityToggle->Click();
  EXPECT_EQ(Prefs::GetInt(keys::Quality), 3);
  EXPECT_EQ(ScreenSettings::qualityLevel(), 3);
  // The level changes without the expensive changes being applied along with it.
  EXPECT_FALSE(ScreenSettings::expensiveChangesApplied());
  settings.highResToggle->Click();
  EXPECT_EQ(Prefs::GetInt(keys::Resolution), 1080);
  EXPECT_EQ(ScreenSettings::resolutionHeight(), 1080);
  EXPECT_TRUE(Logged("screen: quality level 3"));
  EXPECT_TRUE(Logged("screen: resolution 1080"));
}

TEST_F(SettingsTest, StoredChoicesComeBackAndUnknownOnesLeaveTheirGroupAlone) {
  // Each group is matched on its own by exact value. 5 lights high quality and 720 medium
  // resolution, while 4 and 800 match no toggle and leave all six off.
  const struct {
    int quality, resolution;
    bool low, mid, high, lowRes, medRes, highRes;
  } cases[] = {
      {5, 720, false, false, true, false, true, false},
      {3, 506, false, true, false, true, false, false},
      {4, 800, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    Prefs::SetInt(keys::Quality, c.quality);
    Prefs::SetInt(keys::Resolution, c.resolution);
    Settings& settings = Open();
    EXPECT_EQ(settings.lowQualityToggle->isOn(), c.low);
    EXPECT_EQ(settings.midQualityToggle->isOn(), c.mid);
    EXPECT_EQ(settings.highQualityToggle->isOn(), c.high);
    EXPECT_EQ(settings.lowResToggle->isOn(), c.lowRes);
    EXPECT_EQ(settings.medResToggle->isOn(), c.medRes);
    EXPECT_EQ(settings.highResToggle->isOn(), c.highRes);
    // The next Open overwrites the panel pointer, so this panel has to be removed while the
    // fixture still points to it.
    engine.Remove(*panel);
    Frames(1);
  }
}

TEST_F(SettingsTest, TheControlSchemeButtonsOnlyClick) {
  SceneObject& object = engine.CreateObject("CarControls");
  auto& controls = object.AddComponent<CarControlsSettings>();
  AudioSource& source = object.AddComponent<AudioSource>();
  // Clicks looks for this clip name in the log, so each of the three calls below must play it
  // once.
  source.clip = "ButtonClick";
  controls.buttonAudioSource = Ref<AudioSource>(&source);
  controls.SteeringControls();
  controls.TiltControl();
  controls.ButtonsControls();
  EXPECT_EQ(Clicks(), 3);
}

}  // namespace
}  // namespace outbreak
