#pragma once
// Plays a Recording into a fresh game session, frame by frame: what entered before each frame
// enters again in the same order, at the recorded screen size and clock, and the world's
// fingerprint is compared wherever the recording sampled it. Equal fingerprints all the way mean
// the run happened again bit for bit.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/recording.h"

namespace outbreak {

class GameSession;

class SessionReplay {
 public:
  // Does a driver's recorded line again; the reason when it cannot, else empty.
  using LineRunner = std::function<std::string(const std::vector<std::string>& words)>;

  // `game` must be started as the recording says (MakeStartingProfile, the seed, the first
  // scene asked for).
  SessionReplay(const Recording& recording, GameSession& game, LineRunner lines);

  // The profile the recorded run started on.
  static void FillStartingProfile(const Recording& recording, ProfileStore& store);

  // Plays the next frame; false once every frame is played (or a line could not be done again).
  bool Step();
  uint64_t frame() const { return next_; }
  uint64_t frameCount() const { return recording_.frames.size(); }
  // The game time the recorded frames have run so far.
  double seconds() const { return seconds_; }
  bool done() const { return next_ >= recording_.frames.size() || !error_.empty(); }
  // Why the replay stopped early (a recorded line failed).
  const std::string& error() const { return error_; }

  // The first sampled frame at which the world differed from the recorded run, if any so far;
  // at the end, the final fingerprints too.
  std::optional<uint64_t> divergedAt() const { return diverged_; }
  // After the last frame: whether the world and the profile are as the recording ended them.
  bool EndMatches() const;

 private:
  void Compare();
  // False, with the reason kept, when a recorded line cannot be done again.
  bool Enter(const std::vector<RecordedEntry>& entries);

  const Recording& recording_;
  GameSession& game_;
  LineRunner lines_;
  uint64_t next_ = 0;
  int width_ = 0, height_ = 0;  // the screen size recorded last
  size_t sample_ = 0;
  double seconds_ = 0;
  std::optional<uint64_t> diverged_;
  std::string error_;
};

}  // namespace outbreak
