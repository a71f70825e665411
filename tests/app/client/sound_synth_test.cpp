/*
 * Feeds a table of clip names to SynthesizeClip and measures the raw samples of each result, with
 * no audio device involved. A row gives the allowed length in seconds and whether the clip must be
 * marked as music.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/client/sound_synth.h"

namespace outbreak {
namespace {

// Every clip the scene data and the fight ask for: a sound of sensible length, never clipped,
// never a NaN, the same each time; music is a loop of whole seconds.
TEST(SoundSynthTest, EveryClipIsASoundOfItsKindWithinBounds) {
  struct Case {
    const char* clip;
    float shortest, longest;
    bool music;
  };
  const Case cases[] = {
      {"PistolShot", 0.1f, 1, false},       {"RifleShot", 0.1f, 1, false},
      {"ShotgunShot", 0.2f, 1, false},      {"SniperShot", 0.2f, 1.5f, false},
      {"MachineGunShot", 0.1f, 1, false},   {"SubmachineGunShot", 0.1f, 1, false},
      {"RevolverShot", 0.1f, 1, false},     {"GrenadeBlast", 1, 3, false},
      {"ReloadClip", 0.3f, 1, false},       {"AxeSwing", 0.1f, 1, false},
      {"FootstepAsphalt", 0.05f, 0.5f, false}, {"ZombieStepDirt", 0.05f, 0.5f, false},
      {"ZombieGroan", 0.5f, 2, false},      {"ZombieStrike", 0.1f, 1, false},
      {"BodyHit", 0.1f, 1, false},          {"HeadShot", 0.1f, 1, false},
      {"CoinPickup", 0.1f, 1, false},       {"ButtonClick", 0.02f, 0.3f, false},
      {"MenuMusic", 4, 30, true},           {"GameplayMusic", 4, 30, true},
      {"JetFlyBy", 1, 5, false},            {"DoorOpen", 0.3f, 2, false},
      {"alarm", 0.5f, 2, false},            {"SomethingNoOneNamed", 0.05f, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    const SoundClip clip = SynthesizeClip(c.clip);
    const float seconds = static_cast<float>(clip.samples.size()) / kSoundRate;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);
    EXPECT_EQ(clip.music, c.music);
    // An empty clip would leave the peak at 0 and fail the silence check as well as the length
    // check.
    float peak = 0;
    for (float s : clip.samples) {
      // Checked before the peak, because std::max(peak, NaN) returns peak and a NaN would pass
      // unnoticed.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 0.9f + 1e-6f) << "no clipping";
    EXPECT_GT(peak, 0.05f) << "not silent";
    // Compares two separate syntheses sample for sample, with no tolerance.
    EXPECT_EQ(SynthesizeClip(c.clip).samples, clip.samples) << "the same name sounds the same";
  }
  // Without this, one generic shot returned for both names could pass every row above.
  EXPECT_NE(SynthesizeClip("RifleShot").samples, SynthesizeClip("ShotgunShot").samples);
}

}  // namespace
}  // namespace outbreak
