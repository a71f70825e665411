#pragma once
// How loud the game plays, in percent: the whole of it, the music and the sound effects (every
// other clip). The settings screen sets them from the profile; the sound output multiplies each
// voice by the master level and its kind's level every frame. Each change is one log line:
//   sound: master 80% | sound: music 50% | sound: effects 0%
#include <string_view>

namespace outbreak {

class SoundLevels {
 public:
  enum Channel { kMaster = 0, kMusic = 1, kEffects = 2 };
  static constexpr int kChannels = 3;
  static constexpr int kSilent = 0, kFull = 100;

  // Clamped into kSilent..kFull; a channel outside the three is ignored.
  static void SetPercent(int channel, int percent);
  static int percent(int channel);
  // What a voice of that kind is heard at, 0 to 1: master times its own channel.
  static float Gain(bool music);
  static std::string_view NameOf(int channel);
  static void ResetClassState();
};

}  // namespace outbreak
