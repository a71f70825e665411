#include "app/client/client_run.h"

#include <system_error>

#include "app/client/game_client.h"
#include "app/client/theme.h"
#include "app/headless/script_runner.h"
#include "app/program/headless_mode.h"
#include "platform/services/device_form.h"
#include "platform/session/game_session.h"

namespace outbreak {

namespace {

// A table that is missing leaves the built-in defaults; one that is there must be right.
template <class Table>
bool LoadConfig(const std::filesystem::path& file, Table& table, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::string error;
  if (table.Load(file, &error)) return true;
  err << "outbreak: " << error << '\n';
  return false;
}

}  // namespace

std::optional<int> RunWindow(const WindowRun& run, std::ostream& out, std::ostream& err,
                             std::string* noWindow) {
  MaterialTable looks;
  Theme theme;
  KeyBindings keys;
  if (!LoadConfig(run.assets / "config" / "materials.json", looks, err) ||
      !LoadConfig(run.assets / "config" / "theme.json", theme, err) ||
      !LoadConfig(run.assets / "config" / "keys.json", keys, err))
    return kScriptError;
  GameClient client(std::move(looks), std::move(theme), std::move(keys));
  if (!client.Open(noWindow)) return std::nullopt;
  HeadlessRun scripted;
  scripted.script = run.script ? *run.script : run.assets / "scripts" / "play.scn";
  scripted.assets = run.assets;
  scripted.profile = run.profile;
  scripted.seed = run.seed;
  scripted.firstScene = run.firstScene;
  scripted.interruption = [&client] { return client.Interruption(); };
  scripted.attach = [&client](GameSession* game) {
    if (game)
      client.Attach(*game);
    else
      client.Detach();
  };
  // In the window the device services act on the machine: links open in the browser, the
  // network is looked for; a script may still decide reachability for its own cases.
  DeviceServices::UseForm(DeviceForm::Desktop);
  const int code = RunHeadless(scripted, out, err);
  DeviceServices::UseForm(DeviceForm::Headless);
  return code;
}

}  // namespace outbreak
