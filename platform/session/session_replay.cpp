/*
 * Drives a game through a Recording, one frame per Step. Each step enters what came before the
 * frame, sets the clock and screen size, compares a fingerprint if one was sampled there, and then
 * runs the frame. A failed driver line stops the replay for good, while a divergence is only noted
 * and play goes on. The recording and the game are held by reference and must outlive the replay.
 */
#include "platform/session/session_replay.h"

#include "platform/kit/camera.h"
#include "platform/services/local_clock.h"
#include "platform/session/game_session.h"
#include "platform/session/world_hash.h"

namespace outbreak {

SessionReplay::SessionReplay(const Recording& recording, GameSession& game, LineRunner lines)
    : recording_(recording), game_(game), lines_(std::move(lines)) {}

void SessionReplay::FillStartingProfile(const Recording& recording, ProfileStore& store) {
  // Emptied first, since a leftover key would enter the fingerprints and change what the game
  // reads.
  store.DeleteAll();
  for (const ProfileEntry& entry : recording.profile) store.Write(entry.key, entry.value);
}

// Samples are expected in rising frame order, as sample_ only moves forward. One marked 60 is
// checked when next_ is 60, before frame 60 runs. Only the first difference is kept.
void SessionReplay::Compare() {
  while (sample_ < recording_.samples.size() && recording_.samples[sample_].frame < next_) ++sample_;
  if (sample_ >= recording_.samples.size() || recording_.samples[sample_].frame != next_) return;
  if (!diverged_ && WorldHash(game_.engine(), game_.store()) != recording_.samples[sample_].hash)
    diverged_ = next_;
  ++sample_;
}

bool SessionReplay::Step() {
  if (done()) return false;
  const RecordedFrame& frame = recording_.frames[next_];
  if (!Enter(frame.before)) return false;
  LocalClock::Hold(WallTime(std::chrono::milliseconds(frame.clockMs)));
  // The game lays its screen out at the recorded size, whatever size a window showing the replay
  // draws at between frames.
  if (width_ > 0) Camera::SetScreenSize(width_, height_);
  // The recorded run took its fingerprint here: what came before the frame has been done.
  Compare();
  game_.Frame(frame.seconds);
  seconds_ += frame.seconds;
  ++next_;
  // The last frame also enters the trailing entries, because the final fingerprints were taken
  // after them. A difference found only here is reported as the frame count.
  if (next_ == recording_.frames.size()) {
    if (!Enter(recording_.trailing)) return false;
    if (recording_.finished && !diverged_ && !EndMatches()) diverged_ = next_;
  }
  return true;
}

bool SessionReplay::Enter(const std::vector<RecordedEntry>& entries) {
  for (const RecordedEntry& entry : entries) {
    switch (entry.kind) {
      case RecordedEntry::Kind::Input:
        game_.input().Send(entry.event);
        break;
      case RecordedEntry::Kind::DriverLine:
        // An empty reason means success. On failure next_ stays put, and the non-empty error_
        // makes done() true.
        if (std::string why = lines_ ? lines_(entry.line) : "no driver to do it"; !why.empty()) {
          error_ = "frame " + std::to_string(next_) + ": the recorded line could not be done again: " + why;
          return false;
        }
        break;
      case RecordedEntry::Kind::ScreenSize:
        width_ = entry.width;
        height_ = entry.height;
        break;
    }
  }
  return true;
}

bool SessionReplay::EndMatches() const {
  return WorldHash(game_.engine(), game_.store()) == recording_.worldHash &&
         ProfileHash(game_.store()) == recording_.profileHash;
}

}  // namespace outbreak
