#pragma once
// The developer overlay (F3), for people making levels: frame time with the frame rate and the
// engine's per-phase timings as graphs, and the scene tree with every component's reflected fields, editable while
// the game runs. Off until asked for.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

union SDL_Event;

namespace outbreak {

class Window;

// "16.7 ms, 60 fps": the last frame's time beside the frames per second over about the last
// second of them; "-" for a rate not yet known.
std::string FrameRateLabel(const std::vector<float>& frameSeconds);

class DevOverlay {
 public:
  explicit DevOverlay(Window& window);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  bool open() const { return open_; }
  void Toggle() { open_ = !open_; }
  // True when the overlay took the event (it is open and wants the mouse or the keyboard).
  bool Handle(const SDL_Event& event);
  void Draw(Engine& engine, const std::vector<float>& frameSeconds);
  // A line shown over the picture whether or not the overlay is open (a replay's frame and
  // speed); empty: none.
  void SetBanner(std::string line) { banner_ = std::move(line); }

 private:
  void Timings(const Engine& engine, const std::vector<float>& frameSeconds);
  void Tree(SceneObject& object);
  void Fields(Component& component);

  void Banner();

  bool open_ = false;
  bool started_ = false;
  std::string banner_;
  FrameTimings last_{};
  static constexpr size_t kHistory = 120;
  std::array<std::vector<float>, static_cast<size_t>(FramePhase::Count)> phases_;
};

}  // namespace outbreak
