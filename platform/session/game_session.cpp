/*
 * Drives the game one frame at a time: Frames and RunFor both go through Frame, so the watchers
 * hear of those frames too.
 */
#include "platform/session/game_session.h"

namespace outbreak {

// input_ takes the engine from launch_, so launch_ must stay declared before it.
GameSession::GameSession(const LaunchOptions& options)
    : launch_(options), input_(launch_.engine()) {
  launch_.engine().SetPhysics(&physics_);
}

GameSession::~GameSession() = default;

void GameSession::Frame(float seconds) {
  // Watchers run in the order they were added and must not add or remove watchers from inside the
  // call, as the loop walks the vector itself.
  for (const auto& [id, watcher] : frameWatchers_) watcher(seconds);
  input_.Deliver();
  input_.Apply(seconds);
  launch_.engine().Frame(seconds);
}

void GameSession::Frames(int n, float seconds) {
  for (int i = 0; i < n; ++i) Frame(seconds);
}

void GameSession::RunFor(double seconds, float frameSeconds) {
  // The same rounding as Launch::RunFor: a whole number of frames covers the span exactly.
  const double end = engine().time().unscaledTime + seconds - 1e-9;
  while (engine().time().unscaledTime < end) Frame(frameSeconds);
}

size_t GameSession::WatchFrames(FrameWatcher watcher) {
  frameWatchers_.emplace_back(nextFrameWatcher_, std::move(watcher));
  return nextFrameWatcher_++;
}

// Ids count up and are not handed out again, so a stale one removes nothing.
void GameSession::UnwatchFrames(size_t id) {
  std::erase_if(frameWatchers_, [id](const auto& w) { return w.first == id; });
}

}  // namespace outbreak
