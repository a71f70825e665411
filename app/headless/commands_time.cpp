// scene NAME, scene.file PATH, frames N, seconds S, until CONDITION [max S]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "app/headless/condition.h"
#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_file.h"

namespace outbreak {
namespace {

constexpr double kDefaultUntilSeconds = 60;

// Loads a scene by name and runs until it is active and its first frame has run: the load
// activates at the end of one frame, the next runs the scene's starts and first frame.
StepResult LoadScene(ScriptSession& session, const std::string& name) {
  if (!SceneRegistry::Find(name)) return StepResult::Error("no scene is named " + Quoted(name));
  const uint64_t failedLoads = session.engine().sceneLoadFailures();
  session.Journal({"scene", name});
  session.engine().LoadScene(name);
  session.loadingByScript = true;
  StepResult r = session.Frames(1);
  session.loadingByScript = false;
  if (!r.ok()) return r;
  // The engine keeps the old scene when the new one does not build.
  if (session.engine().sceneLoadFailures() != failedLoads)
    return StepResult::Error("scene " + name +
                             " did not load: " + session.engine().lastSceneLoadFailure());
  if (session.engine().sceneName() != name)
    return StepResult::Error("scene " + name + " did not become the active scene");
  return session.Frames(1);
}

StepResult Scene(DriverCall& call) {
  return LoadScene(call.session, call.args[0].text);
}

// The file is registered under its stem, so that later lines can load it again by name.
StepResult SceneFile(DriverCall& call) {
  const std::filesystem::path file = call.session.PathFromScript(call.args[0].text);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return StepResult::Error("no scene file at " + file.string());
  const std::string name = file.stem().string();
  call.session.Journal({"scene.file", std::filesystem::absolute(file, ec).string()});
  SceneRegistry::Add(name, SceneFiles::BuilderFor(file));
  return LoadScene(call.session, name);
}

StepResult Frames(DriverCall& call) {
  int64_t count = 0;
  if (call.args[0].quoted || !ParseInt64(call.args[0].text, &count) || count < 0)
    return StepResult::Error("expected a number of frames, found " + Quoted(call.args[0].text));
  return call.session.Frames(count);
}

StepResult Seconds(DriverCall& call) {
  double seconds = 0;
  if (call.args[0].quoted || !ParseSeconds(call.args[0].text, &seconds))
    return StepResult::Error("expected a number of seconds, found " + Quoted(call.args[0].text));
  return call.session.RunFor(seconds);
}

StepResult Until(DriverCall& call) {
  std::span<const Token> tokens = call.args;
  double limit = kDefaultUntilSeconds;
  if (tokens.size() >= 4 && !tokens[tokens.size() - 2].quoted &&
      tokens[tokens.size() - 2].text == "max") {
    if (tokens.back().quoted || !ParseSeconds(tokens.back().text, &limit))
      return StepResult::Error("expected a number of seconds after max, found " +
                               Quoted(tokens.back().text));
    tokens = tokens.first(tokens.size() - 2);
  }
  Condition condition;
  if (StepResult r = Condition::Parse(tokens, &condition); !r.ok()) return r;
  ScriptSession& session = call.session;
  const double end = session.engine().time().unscaledTime + limit - 1e-9;
  for (;;) {
    StepResult checked = condition.Check(session);
    if (checked.kind != StepResult::Kind::Failed) return checked;
    if (session.engine().time().unscaledTime >= end) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", limit);
      return StepResult::Failed("after " + std::string(seconds) + " seconds, " + checked.message);
    }
    if (StepResult r = session.Frames(1); !r.ok()) return r;
  }
}

[[maybe_unused]] const bool added =
    DriverCommands::Add("scene", {1, 1, "scene NAME", Scene}) &&
    DriverCommands::Add("scene.file", {1, 1, "scene.file PATH", SceneFile}) &&
    DriverCommands::Add("frames", {1, 1, "frames N", Frames}) &&
    DriverCommands::Add("seconds", {1, 1, "seconds S", Seconds}) &&
    DriverCommands::Add("until", {2, SIZE_MAX, "until CONDITION [max SECONDS]", Until});

}  // namespace
}  // namespace outbreak
