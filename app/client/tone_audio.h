#pragma once
// Sound without sound files: every clip name stands for a short generated tone or noise burst of
// its own (the same name always sounds the same), played through SDL audio. Mute, volume and
// looping are read from the source each frame; one-shots lie over the source's own clip.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/ref.h"

namespace outbreak {

// How a clip name sounds.
struct ToneShape {
  bool noise = false;  // a burst of noise (shots, blasts) rather than a tone
  float frequency = 440;
  float seconds = 0.2f;
  static ToneShape Of(const std::string& clip);
};

class ToneAudio : public AudioOutput {
 public:
  static constexpr int kRate = 44100;

  ToneAudio() = default;
  ~ToneAudio() override;
  ToneAudio(const ToneAudio&) = delete;
  ToneAudio& operator=(const ToneAudio&) = delete;

  // False, with SDL's reason, when there is no audio device.
  bool Open(std::string* error);
  void Play(const AudioSource& source, const std::string& clip, bool oneShot) override;
  void Stop(const AudioSource& source) override;
  // Once a frame: each voice takes its source's volume, mute and loop; a gone source's fall quiet.
  void Sync();
  // Voices playing or waiting to be dropped.
  size_t voices() const;

 private:
  struct Voice {
    Ref<AudioSource> source;
    const AudioSource* key = nullptr;
    ToneShape shape;
    bool oneShot = false;
    bool loop = false;
    float gain = 1;
    int64_t sample = 0;
    uint32_t noise = 1;
  };
  static void Fill(void* self, uint8_t* stream, int bytes);
  void Mix(float* out, int frames);

  uint32_t device_ = 0;
  bool started_ = false;
  std::vector<Voice> voices_;  // shared with the audio thread under the device's lock
};

}  // namespace outbreak
