/*
 * Synthesises a sound for each clip name and mixes the playing voices into SDL's audio callback.
 * Play, Stop and Sync change the voice list from the caller's side, while Fill and Mix run on
 * SDL's audio thread; the device lock keeps the two apart. Open must succeed first, since without
 * a device the other calls do nothing. Sync carries the sources' settings into the voices, so Mix
 * never has to touch a source.
 */
#include "app/client/tone_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <SDL2/SDL.h>

namespace outbreak {

namespace {

constexpr size_t kMostVoices = 32;
// Four voices at full volume add up to at most 1; beyond that the clamp at the end of Mix takes
// over.
constexpr float kMasterGain = 0.25f;

// FNV-1a: the result depends on nothing but the bytes of the name, so a clip sounds the same in
// every run.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// The clip name is lowered before the search but the words are not, so they must be given in lower
// case.
bool Has(const std::string& clip, std::initializer_list<const char*> words) {
  std::string lower(clip);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace

ToneShape ToneShape::Of(const std::string& clip) {
  const uint32_t h = Hash(clip);
  ToneShape s;
  s.noise = Has(clip, {"shot", "fire", "gun", "explo", "blast", "bomb", "grenade"});
  // Semitone steps: a remainder of 0 gives 220 Hz, 12 gives 440 Hz and 23 about 831 Hz.
  s.frequency = 220.0f * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);  // two octaves up from A3
  // Uses other bits of the hash than the pitch does; the lengths run from 0.08 to 0.32 seconds.
  s.seconds = 0.08f + static_cast<float>((h >> 8) % 5) * 0.06f;
  // Tested last so that it overrides the noise words: "background_fire" is a two-second tone.
  if (Has(clip, {"music", "background", "ambient"})) {
    s.noise = false;
    s.frequency = 110.0f * std::pow(2.0f, static_cast<float>(h % 7) / 12.0f);
    s.seconds = 2.0f;
  }
  return s;
}

ToneAudio::~ToneAudio() {
  // Closing the device ends the callback before voices_ is destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ToneAudio::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  started_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &ToneAudio::Fill;
  want.userdata = this;
  // The final 0 allows no changes to the format, so SDL converts for the hardware and Mix can
  // count on mono floats at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    *error = SDL_GetError();
    return false;
  }
  // SDL opens devices paused; the callback starts running here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void ToneAudio::Play(const AudioSource& source, const std::string& clip, bool oneShot) {
  if (!device_) return;
  Voice v;
  v.source = Ref<AudioSource>(const_cast<AudioSource*>(&source));
  // The bare address is only compared, never followed, to recognise voices of the same source.
  v.key = &source;
  v.shape = ToneShape::Of(clip);
  v.oneShot = oneShot;
  v.loop = !oneShot && source.loop;
  v.gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
  // The generator in Mix would stay at zero forever if it started there, hence the minimum of 1.
  v.noise = std::max<uint32_t>(1, static_cast<uint32_t>(std::hash<std::string>{}(clip)));
  SDL_LockAudioDevice(device_);
  // A source's own clip replaces what it played before; its one-shots pile up.
  if (!oneShot)
    std::erase_if(voices_, [&](const Voice& o) { return o.key == &source && !o.oneShot; });
  // At the limit the oldest voice gives way, even a looping one.
  if (voices_.size() >= kMostVoices) voices_.erase(voices_.begin());
  voices_.push_back(std::move(v));
  SDL_UnlockAudioDevice(device_);
}

void ToneAudio::Stop(const AudioSource& source) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  std::erase_if(voices_, [&](const Voice& o) { return o.key == &source; });
  SDL_UnlockAudioDevice(device_);
}

void ToneAudio::Sync() {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  std::erase_if(voices_, [](const Voice& v) {
    // A voice of 0.2 seconds is finished at sample 8820. Voices whose source is gone must be
    // removed here, before the loop below dereferences the rest.
    return !v.source || (!v.loop && v.sample >= static_cast<int64_t>(v.shape.seconds * kRate));
  });
  for (Voice& v : voices_) {
    const AudioSource& s = *v.source;
    v.gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
    if (!v.oneShot) v.loop = s.loop;
  }
  SDL_UnlockAudioDevice(device_);
}

size_t ToneAudio::voices() const {
  if (!device_) return 0;
  SDL_LockAudioDevice(device_);
  const size_t n = voices_.size();
  SDL_UnlockAudioDevice(device_);
  return n;
}

void ToneAudio::Fill(void* self, uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(float));
  // SDL does not promise a silent buffer, and Mix adds to what is there.
  std::fill(out, out + frames, 0.0f);
  static_cast<ToneAudio*>(self)->Mix(out, frames);
}

// On the audio thread, under the device's lock: no allocation, no engine state.
void ToneAudio::Mix(float* out, int frames) {
  for (Voice& v : voices_) {
    const int64_t length = static_cast<int64_t>(v.shape.seconds * kRate);
    for (int i = 0; i < frames; ++i) {
      if (v.sample >= length) {
        if (!v.loop) break;
        v.sample = 0;
      }
      const float t = static_cast<float>(v.sample) / kRate;
      // The sound fades in over 2.5 ms to avoid a click and decays to about 2% (e to the -4) by
      // its end.
      const float envelope = std::exp(-4.0f * t / v.shape.seconds) * std::min(1.0f, t * 400.0f);
      float wave;
      if (v.shape.noise) {
        // A xorshift step; the state stays in the voice, so the noise carries on across callbacks.
        v.noise ^= v.noise << 13;
        v.noise ^= v.noise >> 17;
        v.noise ^= v.noise << 5;
        // Maps the 32-bit range onto -1 to 1.
        wave = static_cast<float>(v.noise) / 2147483648.0f - 1.0f;
      } else {
        wave = std::sin(2 * std::numbers::pi_v<float> * v.shape.frequency * t);
      }
      out[i] += wave * envelope * v.gain * kMasterGain;
      ++v.sample;
    }
  }
  // Finished voices wait for the next Play or Sync to be dropped; they are silent meanwhile.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace outbreak
