#pragma once
// outbreak replay FILE: a recording played back in the window at real speed (Space pauses,
// Right plays one frame, - and + halve and double the speed from x0.25 to x8), or with
// --headless as fast as it goes, checking that the world comes out as recorded.
#include <filesystem>
#include <ostream>

#include "platform/session/session_watch.h"

namespace outbreak {

struct KeyBindings;
class SpriteTints;

struct ReplayRun {
  std::filesystem::path file;  // a recording, or a bug report's folder
  std::filesystem::path assets;
  WindowWatcher window;  // none: headless, as fast as it goes
  // The window's theme, which decides what a recorded press meets: a run played back without a
  // window is laid out as the window lays it out (and as it was recorded).
  const SpriteTints* tints = nullptr;
  // The shipped keys, which the recorded keys pressed, with the player's own changes the recording
  // started on over them (none: keys do nothing).
  const KeyBindings* keys = nullptr;
};

// 0: played back and ended as recorded; 1: it diverged (the first frame found is named);
// 2: the file cannot be read or is not a recording.
int RunReplay(const ReplayRun& run, std::ostream& out, std::ostream& err);

}  // namespace outbreak
