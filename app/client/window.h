#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy), vsync,
// resizable, F11 for fullscreen.
#include <string>

struct SDL_Window;

namespace outbreak {

// Why no window can open here, before SDL is asked: the environment names no display (DISPLAY,
// WAYLAND_DISPLAY) and no video driver by name (SDL_VIDEODRIVER). Empty when one may open.
std::string NoDisplay();

class Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False, with SDL's reason in *error, when there is no display or no GL 3.3 to be had.
  bool Open(const std::string& title, int width, int height, std::string* error);
  void ToggleFullscreen();
  void Present();
  // The drawable size in pixels.
  int width() const;
  int height() const;
  SDL_Window* sdl() const { return window_; }
  void* glContext() const { return context_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace outbreak
