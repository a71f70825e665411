#pragma once
// A recorded run of the game: where it started (program, seed, profile, first scene), every
// frame's time and local clock and what entered the game before it (the hands' events, the
// driver's own lines, the screen size), fingerprints of the world sampled along the way and the
// final one. The file layout is in docs/recordings.md; reading checks every length and count
// against the bytes there are, so a damaged, cut or newer file is refused with what and where.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/store/profile_store.h"

namespace outbreak {

// What the reader understands; a file of a later layout is refused.
inline constexpr uint16_t kRecordingFormat = 2;

struct RecordedEntry {
  enum class Kind : uint8_t {
    Input = 1,       // `event` entered the input queue
    DriverLine = 2,  // a script line that acts on the game past the hands (`line`, its words)
    ScreenSize = 3,  // the game is drawn at `width` x `height` from here on
  };
  Kind kind = Kind::Input;
  InputEvent event;
  std::vector<std::string> line;
  int width = 0, height = 0;
};

struct RecordedFrame {
  float seconds = 0;
  int64_t clockMs = 0;  // the local clock as the frame began (the reward timers read it)
  std::vector<RecordedEntry> before;  // in the order they came, all before the frame ran
};

// The world's fingerprint after `frame` frames.
struct HashSample {
  uint64_t frame = 0;
  uint64_t hash = 0;
};

struct Recording {
  std::string programVersion, revision;
  std::string origin;  // how the run was started: "script FILE", "bot level 3 (04)", "window"
  uint32_t seed = 1;
  std::string firstScene;  // loaded before the first frame; empty: none
  // The player's own changes to the shipped keys at the start, as the player's keys file holds
  // them; empty: the shipped keys (and every layout-1 file).
  std::string keys;
  std::vector<ProfileEntry> profile;  // every entry at the start
  std::vector<RecordedFrame> frames;
  std::vector<RecordedEntry> trailing;  // what came after the last frame, before the end
  std::vector<HashSample> samples;
  bool finished = false;  // the run ended and its final fingerprints are known
  uint64_t worldHash = 0, profileHash = 0;
};

std::string EncodeRecording(const Recording& recording);
// False, with what is wrong and where ("at byte 1234 of the body: frame 12's events run past the
// end") in *error, for bytes that are not a whole recording this program can read.
bool DecodeRecording(std::string_view bytes, Recording* out, std::string* error);

// Errors name the file.
bool WriteRecording(const std::filesystem::path& file, const Recording& recording,
                    std::string* error);
bool ReadRecording(const std::filesystem::path& file, Recording* out, std::string* error);

}  // namespace outbreak
