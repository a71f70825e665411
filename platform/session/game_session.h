#pragma once
// One running game: the launch (engine, profile, seeded random numbers, class-wide state reset),
// its physics and navigation worlds and the hands on it (the input queue and what its events
// do). The window, a headless script, the bot, the benchmarks and the tests each hold one, so the
// pieces are made, wired and taken down in one order everywhere: the hands first, then the
// navigation, then the physics, then the launch, as the engine expects of its worlds.
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/launch.h"
#include "platform/input/game_input.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"

namespace outbreak {

class GameSession {
 public:
  explicit GameSession(const LaunchOptions& options = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Launch& launch() { return launch_; }
  Engine& engine() { return launch_.engine(); }
  ProfileStore& store() { return launch_.store(); }
  PhysicsWorld& physics() { return physics_; }
  NavWorld& navigation() { return navigation_; }
  GameInput& input() { return input_; }

  // One frame of `seconds`: the waiting input events reach the game, the hands' hold reaches the
  // controlled character, then the engine's frame runs.
  void Frame(float seconds);
  void Frames(int n, float seconds = 1.0f / 60.0f);
  // Frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds, float frameSeconds = 1.0f / 60.0f);

  // Told of every frame before it runs, with its time (a recording keeps them); the number it
  // returns takes the watcher off again.
  using FrameWatcher = std::function<void(float seconds)>;
  size_t WatchFrames(FrameWatcher watcher);
  void UnwatchFrames(size_t id);

 private:
  Launch launch_;
  PhysicsWorld physics_;
  NavWorld navigation_;
  GameInput input_;
  std::vector<std::pair<size_t, FrameWatcher>> frameWatchers_;
  size_t nextFrameWatcher_ = 1;
};

}  // namespace outbreak
