#include "frontend/sound_volumes.h"

#include <gtest/gtest.h>

#include "platform/audio/sound_levels.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// The volumes row as the settings screen has it, opened.
SoundVolumes& OpenRow(Engine& engine) {
  SceneObject& row = engine.CreateObject("Volume");
  row.SetActive(false);
  SoundVolumes& volumes = row.AddComponent<SoundVolumes>();
  volumes.masterText = Ref<Text>(&engine.CreateObject("MasterLevel", &row).AddComponent<Text>());
  volumes.musicText = Ref<Text>(&engine.CreateObject("MusicLevel", &row).AddComponent<Text>());
  volumes.effectsText = Ref<Text>(&engine.CreateObject("EffectsLevel", &row).AddComponent<Text>());
  row.SetActive(true);
  return volumes;
}

class SoundVolumesTest : public LaunchFixture {};

TEST_F(SoundVolumesTest, EachPressMovesOneChannelAStepWithinSilentAndFull) {
  SoundVolumes& volumes = OpenRow(engine);
  EXPECT_EQ(volumes.masterText->text, "100%");
  volumes.Louder(SoundLevels::kMaster);  // already full
  EXPECT_EQ(SoundLevels::percent(SoundLevels::kMaster), 100);
  for (int i = 0; i < 3; ++i) volumes.Quieter(SoundLevels::kMusic);
  EXPECT_EQ(volumes.musicText->text, "70%");
  EXPECT_EQ(Prefs::GetInt(keys::MusicVolume), 70);
  for (int i = 0; i < 12; ++i) volumes.Quieter(SoundLevels::kEffects);
  EXPECT_EQ(volumes.effectsText->text, "0%");
  EXPECT_EQ(Prefs::GetInt(keys::EffectsVolume), 0);
  // The other channels are untouched, and a channel the row does not have changes nothing.
  volumes.Quieter(7);
  EXPECT_EQ(volumes.masterText->text, "100%");
  EXPECT_EQ(Prefs::GetInt(keys::MasterVolume), 100);
  EXPECT_TRUE(Logged("sound: music 70%"));
}

TEST_F(SoundVolumesTest, MusicAndEffectsAreEachHeardAtTheMasterTimesTheirOwnLevel) {
  SoundLevels::SetPercent(SoundLevels::kMaster, 50);
  SoundLevels::SetPercent(SoundLevels::kEffects, 20);
  EXPECT_FLOAT_EQ(SoundLevels::Gain(true), 0.5f);
  EXPECT_FLOAT_EQ(SoundLevels::Gain(false), 0.1f);
  SoundLevels::SetPercent(SoundLevels::kMusic, 250);  // clamped
  EXPECT_FLOAT_EQ(SoundLevels::Gain(true), 0.5f);
}

// Two launches of the game on one profile: what the player chose in the first is heard and
// shown in the second; a level never chosen stays full; a damaged value is kept in range.
TEST(SoundVolumesRestartTest, TheChosenVolumesOutlastARestartOfTheGame) {
  MemoryStore store;
  LaunchOptions options;
  options.store = &store;
  {
    Launch launch(options);
    SoundVolumes& volumes = OpenRow(launch.engine());
    for (int i = 0; i < 6; ++i) volumes.Quieter(SoundLevels::kMusic);
  }
  store.SetInt(keys::EffectsVolume, 900);
  Launch launch(options);
  EXPECT_EQ(SoundLevels::percent(SoundLevels::kMusic), 100);  // nothing read yet
  SoundVolumes::ApplyStored();
  EXPECT_EQ(SoundLevels::percent(SoundLevels::kMusic), 40);
  EXPECT_EQ(SoundLevels::percent(SoundLevels::kMaster), 100);
  EXPECT_EQ(SoundLevels::percent(SoundLevels::kEffects), 100);
  SoundVolumes& volumes = OpenRow(launch.engine());
  EXPECT_EQ(volumes.musicText->text, "40%");
}

}  // namespace
}  // namespace outbreak
