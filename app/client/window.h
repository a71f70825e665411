#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy), vsync,
// resizable, F11 for fullscreen; it opens as it was left (window_placement.h).
#include <string>

#include "app/client/window_placement.h"

struct SDL_Window;

namespace outbreak {

// Why no window can open here, before SDL is asked: the environment names no display (DISPLAY,
// WAYLAND_DISPLAY) and no video driver by name (SDL_VIDEODRIVER). Empty when one may open.
std::string NoDisplay();

class Window {
 public:
  static constexpr int kDefaultWidth = WindowPlacement::kDefaultWidth;
  static constexpr int kDefaultHeight = WindowPlacement::kDefaultHeight;

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False, with SDL's reason in *error, when there is no display or no GL 3.3 to be had.
  // The size is in screen points, made to fit the display's usable area.
  bool Open(const std::string& title, const WindowPlacement& placement, std::string* error);
  void ToggleFullscreen();
  bool fullscreen() const;
  // Keeps the size a resize gave the window, unless it is fullscreen.
  void NoteResized();
  // Fullscreen or not, and the size the window has, or had before it went fullscreen.
  WindowPlacement placement() const;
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
  int windowedWidth_ = kDefaultWidth;
  int windowedHeight_ = kDefaultHeight;
};

}  // namespace outbreak
