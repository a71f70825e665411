#pragma once
// Keeps a running game as a Recording: from the moment it is made (the profile as it stands then
// is the starting one), every event that enters the input queue, every frame's time, the screen
// size and the local clock as each frame begins, the lines a driver reports as acting past the
// hands, and the world's fingerprint every kSampleFrames frames.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/session/recording.h"

namespace outbreak {

class GameSession;

class SessionRecorder {
 public:
  // A replay compares the world's fingerprint this often, so a divergence is found within a
  // second of play.
  static constexpr uint64_t kSampleFrames = 60;

  SessionRecorder(GameSession& game, std::string origin, uint32_t seed, std::string firstScene);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // A driver's line that acts on the game past the hands, to be done again at this point.
  void NoteLine(std::vector<std::string> words);
  // The run as recorded so far, with the world's fingerprints as it stands now: what is written
  // at the end of a run (or of a bug report, while it goes on).
  Recording Finish() const;
  uint64_t frames() const { return recording_.frames.size(); }

 private:
  void OnFrame(float seconds);

  GameSession& game_;
  Recording recording_;
  std::vector<RecordedEntry> pending_;
  size_t queueWatch_ = 0, frameWatch_ = 0;
  int width_ = -1, height_ = -1;
};

}  // namespace outbreak
