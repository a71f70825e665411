#pragma once
// How the window was left: fullscreen or in a window, and the window's size (kept while
// fullscreen, for the way back). The window writes it to window.json in the state folder beside
// renderer.json whenever the player changes it (F11, a resize) and opens with it the next time.
// It lives with the machine rather than in the profile: a size fits a display, not a player, and
// the window opens before any profile is read.
#include <filesystem>
#include <optional>
#include <string>

namespace outbreak {

struct WindowPlacement {
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr int kSmallest = 320;
  static constexpr int kLargest = 16384;

  bool fullscreen = false;
  int width = kDefaultWidth;
  int height = kDefaultHeight;

  bool operator==(const WindowPlacement&) const = default;
};

// The placement kept in `file`; none when the file is missing. A damaged file, or a size outside
// kSmallest..kLargest, gives the defaults for what cannot be read, with the reason in *error
// naming the file; the file itself is left as it is until the player changes the window.
std::optional<WindowPlacement> ReadPlacement(const std::filesystem::path& file, std::string* error);
// False with the reason.
bool WritePlacement(const std::filesystem::path& file, const WindowPlacement& placement,
                    std::string* error);

}  // namespace outbreak
