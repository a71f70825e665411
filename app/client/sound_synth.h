#pragma once
// The game's sounds, made by our own code: every clip name of the scene data becomes a short
// sound of its kind, told by the words in its name (a shot of each gun family, a reload, an axe's
// swing, footsteps on each surface, a zombie's groan and strike, hits, the blast, pickups, the
// interface's clicks), and a name with "music" in it a loop of generated music whose mood its
// other words pick (menu, level, boss, calm). The same name always sounds the same; a name of no
// known kind is a short tone of its own. Samples are mono, kRate a second, never past ±0.9.
#include <string>
#include <vector>

namespace outbreak {

struct SoundClip {
  std::vector<float> samples;
  bool music = false;  // a loop, heard the same everywhere rather than from a place
};

inline constexpr int kSoundRate = 44100;

SoundClip SynthesizeClip(const std::string& name);

}  // namespace outbreak
