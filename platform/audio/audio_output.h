#pragma once
#include <string>

namespace outbreak {

class AudioSource;

// Where sound goes. The window client installs a device; headless runs and tests have none and
// the engine log is the record of what played. A device reads volume, loop and mute from the
// source itself, as they may change while it plays.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // `oneShot`: a clip laid over whatever the source plays, not its own clip.
  virtual void Play(const AudioSource& source, const std::string& clip, bool oneShot) = 0;
  // Everything the source plays stops, its one-shots included.
  virtual void Stop(const AudioSource& source) = 0;

  // The program owns the output; it installs nullptr again before destroying it.
  static void Install(AudioOutput* output);
  static AudioOutput* installed();
};

}  // namespace outbreak
