/*
 * Holds the channel levels in one array for the whole process, written by SetPercent, read by Gain
 * for a voice and put back to full by a launch reset registered as the program loads.
 */
#include "platform/audio/sound_levels.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
std::array<int, SoundLevels::kChannels> g_percent{SoundLevels::kFull, SoundLevels::kFull,
                                                  SoundLevels::kFull};
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&SoundLevels::ResetClassState), true);

bool Known(int channel) {
  return channel >= 0 && channel < SoundLevels::kChannels;
}
}  // namespace

void SoundLevels::SetPercent(int channel, int percent) {
  if (!Known(channel)) return;
  const int level = std::clamp(percent, kSilent, kFull);
  // Compared after clamping, so 150 on a channel already at 100 changes and logs nothing.
  if (level == g_percent[channel]) return;
  g_percent[channel] = level;
  Log::Write("sound: " + std::string(NameOf(channel)) + " " + std::to_string(level) + "%");
}

int SoundLevels::percent(int channel) {
  return Known(channel) ? g_percent[channel] : kFull;
}

// Dividing by 100 * 100 brings the product of two percentages to 0..1: master 80 and music 50 give
// 4000 / 10000 = 0.4.
float SoundLevels::Gain(bool music) {
  return static_cast<float>(g_percent[kMaster] * g_percent[music ? kMusic : kEffects]) /
         static_cast<float>(kFull * kFull);
}

std::string_view SoundLevels::NameOf(int channel) {
  switch (channel) {
    case kMaster: return "master";
    case kMusic: return "music";
    case kEffects: return "effects";
    default: return "";
  }
}

void SoundLevels::ResetClassState() {
  g_percent.fill(kFull);
}

}  // namespace outbreak
