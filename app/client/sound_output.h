#pragma once
// The game's sound through OpenAL Soft: every clip our synthesizer makes (sound_synth.h), heard
// from where its source stands, fading with distance, the listener on the camera; music and the
// interface's sounds are heard the same everywhere. Mute, volume and looping are read from the
// source each frame, times the player's master and music or effects level (sound_levels.h);
// one-shots lie over the source's own clip. Under SDL's dummy audio driver (the tests) it plays
// into OpenAL's silent device; with no sound device at all it does not open, and
// the library is kept from writing to the terminal.
#include <map>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace outbreak {

class SoundOutput : public AudioOutput {
 public:
  static constexpr size_t kMostVoices = 32;

  SoundOutput() = default;
  ~SoundOutput() override;
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // False, with the reason, when there is no sound device.
  bool Open(std::string* error);
  void Play(const AudioSource& source, const std::string& clip, bool oneShot) override;
  void Stop(const AudioSource& source) override;
  // A sound of the fight at a place, owned by no source (a shot, a blow, a blast).
  void PlayAt(const std::string& clip, Vec3 at, float gain = 1);
  // Once a frame: the listener where the camera is, looking where it looks; each voice where its
  // source is, with its volume, mute and loop; a gone source's voices fall quiet.
  void Sync(Vec3 eye, Vec3 forward, Vec3 up);
  // Voices playing or waiting to be dropped.
  size_t voices() const { return voices_.size(); }

 private:
  struct Voice {
    Ref<AudioSource> source;
    const AudioSource* key = nullptr;  // null: a sound of the fight
    ALuint id = 0;
    bool oneShot = false;
    bool placed = true;  // heard from where its source stands
    bool music = false;  // heard at the music's level, else at the effects'
    float gain = 1;      // a sound of the fight's own loudness; a source's is read from it
  };
  // What a voice is heard at: its source's volume (or its own gain), the player's levels for its
  // kind and the output's headroom.
  static float Loudness(const Voice& v);
  ALuint Buffer(const std::string& clip, bool* music);
  Voice* Start(const std::string& clip, bool* music);
  void Place(const Voice& v);
  void Release(Voice& v);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  struct Made {
    ALuint buffer = 0;
    bool music = false;
  };
  std::map<std::string, Made, std::less<>> buffers_;
  std::vector<Voice> voices_;
};

}  // namespace outbreak
