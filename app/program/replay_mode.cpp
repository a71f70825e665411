/*
 * Plays a recording into a fresh game session and turns the outcome into an exit code. RunReplay
 * reads the recording, prepares scenes, input and the starting profile, then steps a SessionReplay
 * through the frames. Without a window that is a plain loop; with one, a callback asks ReplayPace
 * how many frames the real time and the keys call for, and what is left when the window returns is
 * stepped afterwards. Only then is the verdict read, errors before divergence.
 */
#include "app/program/replay_mode.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/headless/recorded_lines.h"
#include "app/headless/script_session.h"
#include "app/program/bug_report.h"
#include "app/program/command_line.h"
#include "app/program/version.h"
#include "platform/engine/scene_file.h"
#include "platform/session/game_session.h"
#include "platform/session/session_replay.h"

namespace outbreak {

namespace {

std::string Describe(const SessionReplay& replay) {
  char line[160];
  std::snprintf(line, sizeof line, "frame %llu of %llu, %.2f s", static_cast<unsigned long long>(replay.frame()),
                static_cast<unsigned long long>(replay.frameCount()), replay.seconds());
  return line;
}

// The window's keys over a replay: pause, one frame, slower, faster.
class ReplayPace {
 public:
  // Frames to play now, for `real` seconds passed and the keys pressed.
  int Frames(const SessionReplay& replay, float real, const std::vector<std::string>& keys) {
    int single = 0;
    for (const std::string& key : keys) {
      if (key == "Space") paused_ = !paused_;
      if (key == "Right" || key == ".") single = 1, paused_ = true;
      if (key == "-" || key == "Keypad -") speed_ = std::max(0.25, speed_ / 2);
      if (key == "=" || key == "+" || key == "Keypad +") speed_ = std::min(8.0, speed_ * 2);
    }
    // Paused time is not added to owed_, so a long pause brings no burst of frames on resuming.
    // Right yields one frame however often it stands in `keys`.
    if (single || paused_) return single;
    // At x2, 0.03 s of real time owes 0.06 s; with frames of 0.025 s the loop leaves 0.035, 0.01,
    // then -0.015, and plays three. The overshoot shortens the next call's share, so the pace
    // holds over time. What the limit of 1000 frames cuts off stays owed too.
    owed_ += real * speed_;
    int frames = 0;
    // The recorded frames carry their own times: as many as the real time owes.
    for (uint64_t at = replay.frame(); at < replay.frameCount() && owed_ > 0 && frames < 1000; ++at) {
      owed_ -= frameSeconds_(at);
      ++frames;
    }
    return frames;
  }
  // Must be set before Frames first has time to play: calling an empty std::function throws.
  std::function<float(uint64_t)> frameSeconds_;
  double speed() const { return speed_; }
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
  double speed_ = 1;
  double owed_ = 0;
};

}  // namespace

int RunReplay(const ReplayRun& run, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = RecordingIn(run.file);
  Recording recording;
  std::string error;
  if (!ReadRecording(file, &recording, &error)) {
    err << "outbreak replay: " << error << '\n';
    return kExitBadInput;
  }
  if (recording.revision != ProgramRevision())
    err << "outbreak replay: warning: " << file.string() << " was recorded by revision "
        << recording.revision << " and this is " << ProgramRevision()
        << "; a change between them may play it back differently\n";
  SceneFiles::Install(run.assets);
  GameSession game({nullptr, recording.seed});
  game.input().SetTints(run.tints);
  // Without the shipped keys the recorded changes are left out as well, since they apply over
  // them.
  if (run.keys) {
    game.input().SetBindings(*run.keys);
    game.input().keys().UseChanges(recording.keys);
  }
  // The store is filled before the first scene loads, so a scene that reads the profile as it
  // starts finds the recorded values.
  SessionReplay::FillStartingProfile(recording, game.store());
  if (!recording.firstScene.empty() && SceneRegistry::Find(recording.firstScene))
    game.engine().LoadScene(recording.firstScene);
  ScriptSession lines(game, file, {}, out);
  // The callback holds `lines` by reference, so `lines` is declared first and outlives the replay.
  SessionReplay replay(recording, game,
                       [&lines](const std::vector<std::string>& words) { return RunRecordedLine(lines, words); });

  if (!run.window) {
    while (replay.Step()) {
    }
  } else {
    ReplayPace pace;
    pace.frameSeconds_ = [&recording](uint64_t at) { return recording.frames[at].seconds; };
    const WatchAdvance advance = [&](float real, const std::vector<std::string>& keys, WatchView* view) {
      std::string* line = &view->line;
      for (int n = pace.Frames(replay, real, keys); n > 0 && replay.Step(); --n) {
      }
      char speed[32];
      std::snprintf(speed, sizeof speed, "x%g", pace.speed());
      *line = "replay " + Describe(replay) + ", " + (pace.paused() ? "paused" : speed) +
              "   Space pause, Right one frame, - slower, + faster";
      if (replay.done()) *line += "   (the end)";
      return replay.error().empty();
    };
    if (!run.window(game, advance, &error)) {
      err << "outbreak replay: no window (" << error << "); add --headless to check it without one\n";
      return kExitBadInput;
    }
    // What was not watched is still played, so the verdict covers the whole run.
    while (replay.Step()) {
    }
  }
  if (!replay.error().empty()) {
    err << "outbreak replay: " << file.string() << ": " << replay.error() << '\n';
    return kExitFailed;
  }
  if (replay.divergedAt()) {
    err << "outbreak replay: " << file.string() << " diverged: the world first differs at frame "
        << *replay.divergedAt() << " (fingerprints are compared every 60 frames and at the end)\n";
    return kExitFailed;
  }
  out << "outbreak replay: " << file.string() << ": " << recording.frames.size() << " frames ("
      << recording.origin << ") played back";
  if (recording.finished)
    out << "; the world and the profile end as recorded\n";
  else
    out << "; the recording has no end to compare with\n";
  return kExitSuccess;
}

}  // namespace outbreak
