#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace outbreak {

class GameSession;
struct KeyBindings;
class SpriteTints;
class SessionRecorder;

struct HeadlessRun {
  std::filesystem::path script;
  std::filesystem::path assets;
  std::optional<std::filesystem::path> profile;  // none: a memory profile
  uint32_t seed = 1;
  float frameSeconds = 1.0f / 60.0f;
  // Loaded at the end of the first frame unless the script loads another scene before that.
  std::string firstScene;
  // Told of the game session once it is ready, before the script's first line, and of its end
  // (null) after the last: how the window client draws a scripted run.
  std::function<void(GameSession*)> attach;
  // Asked after every frame; a reason ends the script there as a failure (exit 1) with it.
  std::function<std::string()> interruption;
  // The run is kept as a recording written here at its end (outbreak replay plays it back).
  std::optional<std::filesystem::path> record;
  // The run is recorded whether or not it is written, and the recorder told here once it runs
  // and as null at the end: the window's bug report writes what it holds.
  std::function<void(const SessionRecorder*)> recorder;
  // What shows on screen as the window's theme draws it, and so what covers a widget: a run
  // without a window is laid out as the window lays it out. None: the images' own colours.
  const SpriteTints* tints = nullptr;
  // The shipped key map the hands play with (none: keys do nothing), and the player's own file
  // of changes over it (none: what the keys panel changes lasts as long as the run).
  const KeyBindings* keys = nullptr;
  std::optional<std::filesystem::path> keysFile;
};

// Runs a scenario script on a fresh launch that opens on `firstScene` (when the assets have it),
// with a physics world and the scenes of `assets` loadable by name; returns the script's exit code. A profile file that cannot be used is told on
// `err` and the run goes on with the fresh profile the store starts in its place.
int RunHeadless(const HeadlessRun& run, std::ostream& out, std::ostream& err);

}  // namespace outbreak
