/*
 * Carries three volume levels between the profile, the sound output and the labels on screen. A
 * press goes through Change, which sets the level in SoundLevels, stores it under the channel's
 * key and redraws the labels. Enabling the component runs the other way: stored levels go to
 * SoundLevels first, and only then are the labels filled, because they show what SoundLevels
 * reports and not what the profile holds.
 */
#include "frontend/sound_volumes.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/audio/sound_levels.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
// The profile key of each channel, in the channels' order.
constexpr std::array<std::string_view, SoundLevels::kChannels> kKeys{
    keys::MasterVolume, keys::MusicVolume, keys::EffectsVolume};

bool Known(int channel) {
  return channel >= 0 && channel < SoundLevels::kChannels;
}
}  // namespace

// HasInt tells a key never written from a stored 0: the 0 is applied as a real level, while a
// missing key leaves the channel as it is.
void SoundVolumes::ApplyStored() {
  const ProfileStore& store = Prefs::Store();
  for (int channel = 0; channel < SoundLevels::kChannels; ++channel)
    if (store.HasInt(kKeys[channel])) SoundLevels::SetPercent(channel, Prefs::GetInt(kKeys[channel]));
}

void SoundVolumes::OnEnable() {
  ApplyStored();
  Show();
}

void SoundVolumes::Show() {
  // Same order as kKeys, since one channel number indexes both. A label that is not set is
  // skipped.
  const std::array<const Ref<Text>*, SoundLevels::kChannels> texts{&masterText, &musicText,
                                                                   &effectsText};
  for (int channel = 0; channel < SoundLevels::kChannels; ++channel)
    if (const Ref<Text>& text = *texts[channel])
      text->text = std::to_string(SoundLevels::percent(channel)) + "%";
}

void SoundVolumes::Change(int channel, int by) {
  // The number comes from outside through Louder and Quieter and would index past kKeys if it
  // named no channel.
  if (!Known(channel)) return;
  SoundLevels::SetPercent(channel, SoundLevels::percent(channel) + by);
  // Stores the level read back from SoundLevels, not the sum passed in above, so the profile and
  // the labels agree with the level the output really holds.
  Prefs::SetInt(kKeys[channel], SoundLevels::percent(channel));
  Show();
}

void SoundVolumes::Louder(int channel) { Change(channel, step); }
void SoundVolumes::Quieter(int channel) { Change(channel, -step); }

void SoundVolumes::Describe(Reflect<SoundVolumes>& r) {
  r.about("The settings screen's volumes of the whole game, the music and the sound effects, in "
          "percent");
  r.field("masterText", &SoundVolumes::masterText, "shows the whole game's volume");
  r.field("musicText", &SoundVolumes::musicText, "shows the music's volume");
  r.field("effectsText", &SoundVolumes::effectsText, "shows the sound effects' volume");
  r.field("step", &SoundVolumes::step, "percent per press");
  r.call("Louder", &SoundVolumes::Louder);
  r.call("Quieter", &SoundVolumes::Quieter);
}

OUTBREAK_COMPONENT(SoundVolumes)

}  // namespace outbreak
