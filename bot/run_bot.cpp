#include "bot/run_bot.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "bot/bot_report.h"
#include "bot/level_pilot.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_file.h"
#include "platform/session/game_session.h"
#include "platform/session/session_recorder.h"
#include "platform/store/memory_store.h"

namespace outbreak {

namespace {

bool WriteFile(const std::filesystem::path& path, void (*write)(const std::vector<LevelResult>&, std::ostream&),
               const std::vector<LevelResult>& results, std::ostream& err) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) write(results, file);
  // Closing flushes what is still buffered, so the check after it also catches a write that fails
  // only then.
  file.close();
  if (!file) {
    err << path.string() << ": cannot write the bot's report\n";
    return false;
  }
  return true;
}

constexpr double kShownAfterTheEnd = 3;  // real seconds a watched level's end stays on screen
const Color kWayColor{1.0f, 0.85f, 0.2f, 0.8f};
const Color kGoalColor{0.2f, 1.0f, 0.4f, 0.9f};
const Color kTargetColor{1.0f, 0.2f, 0.2f, 0.9f};

// What the bot means to do, on the ground: the corners of its way, its goal, and a mark over the
// foe it aims at.
void MarkIntent(const LevelPilot& pilot, WatchView* view) {
  for (const Vec3& corner : pilot.route().Ahead()) view->marks.push_back({corner, kWayColor, 0.35f});
  view->marks.push_back({pilot.route().goal(), kGoalColor, 0.6f});
  if (const SceneObject* target = pilot.target())
    view->marks.push_back({target->transform.position() + Vec3(0, 2.2f, 0), kTargetColor, 0.4f});
}

// The level shown in the window while the bot plays it, at `speed` times real time; on to the
// end headless if the window closes first.
void Watch(const BotOptions& options, LevelRun& run, std::ostream& err) {
  double owed = 0, realTime = 0, endedAt = -1;
  const WatchAdvance advance = [&](float real, const std::vector<std::string>&, WatchView* view) {
    realTime += real;
    owed += real * options.speed;
    bool going = endedAt < 0;
    while (going && owed > 0) {
      going = run.Step();
      owed -= run.frameSeconds();
    }
    if (!going && endedAt < 0) endedAt = realTime;
    const LevelResult now = run.Result();
    char line[200];
    std::snprintf(line, sizeof line, "bot: %s, %.1f s, %d kills, x%g%s", LevelName(now).c_str(),
                  now.gameSeconds, now.kills, options.speed, endedAt < 0 ? "" : ", the end");
    view->line = line;
    MarkIntent(run.pilot(), view);
    return endedAt < 0 || realTime - endedAt < kShownAfterTheEnd;
  };
  std::string why;
  if (!options.window(run.session(), advance, &why))
    err << "outbreak bot: no window to watch in (" << why << "); the bot plays on headless\n";
}

// One level; kept as a recording and shown in the window when asked. False when the recording
// could not be written.
bool PlayOne(const BotOptions& options, const LevelPlan& plan, ProfileStore& profile,
             std::ostream& out, std::ostream& err, LevelResult* result) {
  std::optional<SessionRecorder> recorder;
  LevelRun run(plan, options.run, profile, options.trace ? &out : nullptr, [&](GameSession& session) {
    if (options.record)
      recorder.emplace(session, std::string("bot ") + (plan.endless ? "--endless" : "--level " + std::to_string(plan.level)),
                       options.run.seed, LevelRun::SceneOf(plan));
  });
  // The recorder watches the run's session: it goes before the session does, however this ends.
  struct Release {
    std::optional<SessionRecorder>& recorder;
    ~Release() { recorder.reset(); }
  } release{recorder};
  if (options.watch && options.window) Watch(options, run, err);
  while (run.Step()) {
  }
  *result = run.Result();
  if (!recorder) return true;
  Recording recording = recorder->Finish();
  recording.programVersion = options.programVersion;
  recording.revision = options.revision;
  std::string error;
  if (!WriteRecording(*options.record, recording, &error)) {
    err << "outbreak bot: " << error << '\n';
    return false;
  }
  out << "recorded " << recording.frames.size() << " frames to " << options.record->string() << '\n';
  return true;
}

}  // namespace

std::filesystem::path ChartPath(const std::filesystem::path& report) {
  std::filesystem::path chart = report;
  chart += ".svg";
  return chart;
}

int RunBot(const BotOptions& options, std::ostream& out, std::ostream& err) {
  SceneFiles::Install(*options.assets);
  std::vector<LevelResult> results;
  std::unique_ptr<MemoryStore> campaign;
  if (options.campaign) campaign = std::make_unique<MemoryStore>();
  bool allPassed = true;
  for (const LevelPlan& plan : options.levels) {
    MemoryStore fresh;
    if (campaign)
      BetweenLevels(plan, *campaign);
    else
      AsAPlayerWhoCameThisFar(plan, fresh);
    LevelResult result;
    if (!PlayOne(options, plan, campaign ? *campaign : fresh, out, err, &result)) return 2;
    out << ProgressLine(result) << std::endl;
    allPassed = allPassed && Passed(result.outcome);
    results.push_back(std::move(result));
  }
  out << '\n';
  WriteTable(results, out);
  if (options.report) {
    const std::filesystem::path chart = ChartPath(*options.report);
    if (!WriteFile(*options.report, WriteCsv, results, err) ||
        !WriteFile(chart, WriteSvgChart, results, err))
      return 2;
    out << "\nreport: " << options.report->string() << "\nchart: " << chart.string() << '\n';
  }
  return allPassed ? 0 : 1;
}

}  // namespace outbreak
