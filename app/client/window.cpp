/*
 * Brings up SDL's video and game controller subsystems, one window and its GL context, and takes
 * them down again in reverse. Open records each stage as it succeeds, so a failure part way leaves
 * the destructor knowing what to release. The size in a window is tracked apart from the live one:
 * NoteResized refreshes it outside fullscreen, and placement hands it out for saving.
 */
#include "app/client/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace outbreak {

std::string NoDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = SDL_getenv(name); value && *value) return {};
  return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

Window::~Window() {
  // The context goes before its window and the subsystems last; each test skips a stage that Open
  // did not reach.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool Window::Open(const std::string& title, const WindowPlacement& placement, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    *error = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // SDL falls back on drivers that show nothing; a player without a display is better served by
  // the headless demo, unless someone asked for such a driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    *error = "no display";
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the outlines mask their objects with it
  // A size kept from a larger display shrinks to this one.
  int width = placement.width, height = placement.height;
  // Each side is cut by itself: 2560x1440 on a usable area of 1920x1040 opens at 1920x1040. If the
  // bounds cannot be had, the size stays as asked.
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    width = std::min(width, usable.w);
    height = std::min(height, usable.h);
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (placement.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    *error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, WindowPlacement::kSmallest, WindowPlacement::kSmallest);
  // Taken from the request, so that a window opened fullscreen still has a size to go back to.
  windowedWidth_ = width;
  windowedHeight_ = height;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  return true;
}

void Window::ToggleFullscreen() {
  const bool full = fullscreen();
  // Must come before the switch: once fullscreen, NoteResized no longer takes the size.
  NoteResized();
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::fullscreen() const {
  return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::NoteResized() {
  if (!fullscreen()) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
}

WindowPlacement Window::placement() const {
  return {fullscreen(), windowedWidth_, windowedHeight_};
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

}  // namespace outbreak
