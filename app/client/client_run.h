#pragma once
// The game in its window: a scenario script run in the window (the game's own, which loads the
// first scene and hands over to the player, or one given on the command line).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "app/program/replay_mode.h"

namespace outbreak {

struct WindowRun {
  std::optional<std::filesystem::path> script;  // none: assets/scripts/play.scn
  std::filesystem::path assets;
  std::optional<std::filesystem::path> profile;  // none: a memory profile
  uint32_t seed = 1;
  std::string firstScene;  // loaded at the end of the first frame unless the script loads one
  // Where the quality level measured at the first start on this renderer is kept; none: no
  // measuring, the settings' own level.
  std::optional<std::filesystem::path> qualityFile;
  // Where the window's mode and size are kept across launches; none: it opens at its default.
  std::optional<std::filesystem::path> placementFile;
  std::optional<std::filesystem::path> record;  // the run is written here as a recording
  // The player's own changes to the shipped keys; none: they last as long as the run.
  std::optional<std::filesystem::path> keysFile;
};

// The script's exit code, 2 for a bad key-binding or material table; none, with the reason in
// *noWindow, when no window can be opened (no display), so the caller can go on without one.
std::optional<int> RunWindow(const WindowRun& run, std::ostream& out, std::ostream& err,
                             std::string* noWindow);

// A game the program plays itself (a replay, the bot), shown in a window with the assets' looks
// and keys until it closes or `advance` says stop; false, with the reason in *noWindow, when no
// window can be opened (or, told on `err`, a table of the assets is wrong).
bool WatchInWindow(GameSession& game, const std::filesystem::path& assets,
                   const WatchAdvance& advance, std::ostream& err, std::string* noWindow);

// A table of the assets' config folder (the looks, the theme, the keys): one that is missing
// leaves the built-in defaults; one that is there must be right, else false, told on `err`.
template <class Table>
bool LoadConfig(const std::filesystem::path& file, Table& table, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::string error;
  if (table.Load(file, &error)) return true;
  err << "outbreak: " << error << '\n';
  return false;
}

}  // namespace outbreak
