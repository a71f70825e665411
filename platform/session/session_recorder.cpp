/*
 * Builds a Recording while the game runs. Queue events and driver lines gather in pending_ in the
 * order they come, and the frame watcher moves them into the frame it stores. Finish copies what
 * is there, so recording can go on afterwards.
 */
#include "platform/session/session_recorder.h"

#include "platform/kit/camera.h"
#include "platform/services/local_clock.h"
#include "platform/session/game_session.h"
#include "platform/session/world_hash.h"

namespace outbreak {

SessionRecorder::SessionRecorder(GameSession& game, std::string origin, uint32_t seed,
                                 std::string firstScene)
    : game_(game) {
  recording_.origin = std::move(origin);
  recording_.seed = seed;
  recording_.firstScene = std::move(firstScene);
  recording_.keys = game.input().keys().ChangesText();
  recording_.profile = game.store().Entries();
  // Both watchers capture `this`, so the recorder must stay at one address and the game must
  // outlive it: the destructor still calls into the game to remove them.
  queueWatch_ = game.input().queue().Watch([this](const InputEvent& e) {
    RecordedEntry entry;
    entry.kind = RecordedEntry::Kind::Input;
    entry.event = e;
    pending_.push_back(std::move(entry));
  });
  frameWatch_ = game.WatchFrames([this](float seconds) { OnFrame(seconds); });
}

SessionRecorder::~SessionRecorder() {
  game_.input().queue().Unwatch(queueWatch_);
  game_.UnwatchFrames(frameWatch_);
}

void SessionRecorder::NoteLine(std::vector<std::string> words) {
  RecordedEntry entry;
  entry.kind = RecordedEntry::Kind::DriverLine;
  entry.line = std::move(words);
  pending_.push_back(std::move(entry));
}

void SessionRecorder::OnFrame(float seconds) {
  // Frames stored so far, and so the index of the one about to be added. At the 61st call it is
  // 60, and the sample covers frames 0 to 59.
  const uint64_t frame = recording_.frames.size();
  if (frame > 0 && frame % kSampleFrames == 0)
    recording_.samples.push_back({frame, WorldHash(game_.engine(), game_.store())});
  // The members start at -1, so the first frame carries a ScreenSize entry even if the size never
  // changes.
  if (Camera::ScreenWidth() != width_ || Camera::ScreenHeight() != height_) {
    width_ = Camera::ScreenWidth();
    height_ = Camera::ScreenHeight();
    RecordedEntry entry;
    entry.kind = RecordedEntry::Kind::ScreenSize;
    entry.width = width_;
    entry.height = height_;
    pending_.push_back(entry);
  }
  // The reward timers read the clock; a replay must read what this run read.
  const int64_t clock = LocalClock::Now().time_since_epoch().count();
  recording_.frames.push_back({seconds, clock, std::move(pending_)});
  pending_.clear();
}

Recording SessionRecorder::Finish() const {
  Recording done = recording_;
  // Copied, not moved: if the run goes on, these entries still belong to its next frame.
  done.trailing = pending_;
  done.finished = true;
  done.worldHash = WorldHash(game_.engine(), game_.store());
  done.profileHash = ProfileHash(game_.store());
  return done;
}

}  // namespace outbreak
