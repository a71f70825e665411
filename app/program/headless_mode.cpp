/*
 * Plays a scenario script through a game session and returns its exit code. The script text and
 * the profile are settled first, so an unreadable script or a profile in use ends the run before a
 * session exists. RunScript then drives the session, with a recorder noting the script's lines if
 * one is wanted, and the recording is written once the script is over.
 */
#include "app/program/headless_mode.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/headless/script_runner.h"
#include "app/program/version.h"
#include "platform/engine/scene_file.h"
#include "platform/input/key_bindings.h"
#include "platform/session/game_session.h"
#include "platform/session/session_recorder.h"
#include "platform/store/profile_file.h"
#include "platform/store/profile_lock.h"

namespace outbreak {

int RunHeadless(const HeadlessRun& run, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::ifstream in;
  // Leaves the stream closed for a folder, which can otherwise open without an error on some
  // systems and fail only when read.
  if (std::filesystem::is_regular_file(run.script, ec)) in.open(run.script, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  // Tests the file and not the text: copying an empty file sets the fail bit on text alone, so an
  // empty script still runs.
  if (!in.is_open() || in.bad()) {
    err << run.script.string() << ": cannot read the script\n";
    return kScriptError;
  }
  // The lock outlives the store, which writes its last commits as it closes.
  std::optional<ProfileLock> lock;
  std::unique_ptr<ProfileStore> profile;
  if (run.profile) {
    lock.emplace(*run.profile);
    if (lock->outcome() == ProfileLock::Outcome::InUse) {
      err << "outbreak: " << lock->refusal() << " Close it first; two games on one profile would "
          << "overwrite each other's progress.\n";
      return kScriptFailed;
    }
    profile = OpenProfile(*run.profile, [&err](const std::string& line) { err << line << '\n'; });
  }
  SceneFiles::Install(run.assets);
  GameSession game({profile.get(), run.seed});
  game.input().SetTints(run.tints);
  if (run.keys) game.input().SetBindings(*run.keys, run.keysFile);
  // A first scene the registry does not know is passed over, and the recorder below is then given
  // an empty name, so both tell of the same launch.
  if (!run.firstScene.empty() && SceneRegistry::Find(run.firstScene))
    game.engine().LoadScene(run.firstScene);
  ScriptSettings settings;
  settings.frameSeconds = run.frameSeconds;
  settings.interruption = run.interruption;
  // Declared after the game it is built on, so it is destroyed before it.
  std::optional<SessionRecorder> recorder;
  if (run.record || run.recorder) {
    recorder.emplace(game, "script " + run.script.string(), run.seed,
                     SceneRegistry::Find(run.firstScene) ? run.firstScene : std::string());
    settings.journal = [&recorder](std::vector<std::string> words) { recorder->NoteLine(std::move(words)); };
    if (run.recorder) run.recorder(&*recorder);
  }
  if (run.attach) run.attach(&game);
  int code = RunScript(text.str(), run.script, game, settings, out, err);
  // Both callbacks hear null while the session and recorder still exist, so their receivers can
  // let go of the pointers in time.
  if (run.attach) run.attach(nullptr);
  if (run.recorder) run.recorder(nullptr);
  if (run.record) {
    Recording recording = recorder->Finish();
    recording.programVersion = ProgramVersion();
    recording.revision = ProgramRevision();
    std::string error;
    if (!WriteRecording(*run.record, recording, &error)) {
      err << "outbreak: " << error << '\n';
      // A failed write only turns a success into a failure; a script that failed keeps its own
      // code.
      if (code == 0) code = kScriptFailed;
    } else {
      out << "outbreak: recorded " << recording.frames.size() << " frames to " << run.record->string() << '\n';
    }
  }
  return code;
}

}  // namespace outbreak
