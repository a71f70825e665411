#include "app/client/client_run.h"

#include <memory>

#include "app/client/game_client.h"
#include "app/client/quality_pick.h"
#include "platform/services/screen_settings.h"
#include "app/client/theme.h"
#include "app/headless/script_runner.h"
#include "app/program/bug_report.h"
#include "app/program/headless_mode.h"
#include "platform/services/device_form.h"
#include "platform/session/game_session.h"

namespace outbreak {

namespace {

// The window with the assets' looks and keys; null, with the reason, when a table is wrong.
std::unique_ptr<GameClient> MakeClient(const std::filesystem::path& assets, std::ostream& err) {
  MaterialTable looks;
  Theme theme;
  KeyBindings keys;
  if (!LoadConfig(assets / "config" / "materials.json", looks, err) ||
      !LoadConfig(assets / "config" / "theme.json", theme, err) ||
      !LoadConfig(assets / "config" / "keys.json", keys, err))
    return nullptr;
  return std::make_unique<GameClient>(std::move(looks), std::move(theme), std::move(keys),
                                      assets / "models");
}

}  // namespace

bool WatchInWindow(GameSession& game, const std::filesystem::path& assets,
                   const WatchAdvance& advance, std::ostream& err, std::string* noWindow) {
  std::unique_ptr<GameClient> client = MakeClient(assets, err);
  if (!client) return *noWindow = "a table of the assets is wrong", false;
  if (!client->Open(noWindow)) return false;
  client->Attach(game);
  client->Watch(advance);
  client->Detach();
  return true;
}

std::optional<int> RunWindow(const WindowRun& run, std::ostream& out, std::ostream& err,
                             std::string* noWindow) {
  std::unique_ptr<GameClient> made = MakeClient(run.assets, err);
  if (!made) return kScriptError;
  GameClient& client = *made;
  if (!client.Open(noWindow, run.placementFile)) return std::nullopt;
  const std::optional<int> quality =
      run.qualityFile ? std::optional(StartingQuality(client, run.qualityFile)) : std::nullopt;
  HeadlessRun scripted;
  scripted.script = run.script ? *run.script : run.assets / "scripts" / "play.scn";
  scripted.assets = run.assets;
  scripted.profile = run.profile;
  scripted.seed = run.seed;
  scripted.firstScene = run.firstScene;
  scripted.interruption = [&client] { return client.Interruption(); };
  scripted.record = run.record;
  scripted.keys = &client.keys();
  scripted.keysFile = run.keysFile;
  // Always kept, for the bug report F9 writes.
  scripted.recorder = [&client](const SessionRecorder* recorder) {
    client.SetRecorder(recorder);
    ReportCrashesOf(recorder);
  };
  scripted.attach = [&client, quality](GameSession* game) {
    if (!game) return client.Detach();
    client.Attach(*game);
    // Each launch starts at the level the machine holds; a choice stored in the profile, applied
    // as the game starts, wins over it.
    if (quality) ScreenSettings::SetQualityLevel(*quality, true);
  };
  // In the window the device services act on the machine: links open in the browser, the
  // network is looked for; a script may still decide reachability for its own cases.
  DeviceServices::UseForm(DeviceForm::Desktop);
  const int code = RunHeadless(scripted, out, err);
  DeviceServices::UseForm(DeviceForm::Headless);
  return code;
}

}  // namespace outbreak
