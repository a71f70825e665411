#include "bot/run_bot.h"

#include <fstream>
#include <memory>

#include "bot/bot_report.h"
#include "platform/engine/scene_file.h"
#include "platform/store/memory_store.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

constexpr int kTutorialOver = 7;  // the in-level tutorial's last step done
// The step the menus' guided visit of the weapon screen leaves.
constexpr int kWeaponScreenShown = 5;

bool WriteFile(const std::filesystem::path& path, void (*write)(const std::vector<LevelResult>&, std::ostream&),
               const std::vector<LevelResult>& results, std::ostream& err) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) write(results, file);
  file.close();
  if (!file) {
    err << path.string() << ": cannot write the bot's report\n";
    return false;
  }
  return true;
}

}  // namespace

int RunBot(const BotOptions& options, std::ostream& out, std::ostream& err) {
  SceneFiles::Install(*options.assets);
  std::vector<LevelResult> results;
  std::unique_ptr<MemoryStore> campaign;
  if (options.campaign) campaign = std::make_unique<MemoryStore>();
  bool allPassed = true;
  for (const LevelPlan& plan : options.levels) {
    MemoryStore fresh;
    // Alone, a later level is played by a player who has come that far: through the first
    // level's tutorial. In a campaign the bot goes from level to level without the menus, where
    // a player is shown round the weapon screen after the first level; that visit's step is
    // taken as done.
    if (!campaign && (plan.endless || plan.level > 0))
      fresh.Write(keys::IsTutorial, int32_t{kTutorialOver});
    if (campaign && (plan.endless || plan.level > 0) && campaign->GetInt(keys::IsTutorial) < kWeaponScreenShown)
      campaign->Write(keys::IsTutorial, int32_t{kWeaponScreenShown});
    LevelResult result = PlayLevel(plan, options.run, campaign ? *campaign : fresh,
                                   options.trace ? &out : nullptr);
    out << ProgressLine(result) << std::endl;
    allPassed = allPassed && Passed(result.outcome);
    results.push_back(std::move(result));
  }
  out << '\n';
  WriteTable(results, out);
  if (options.report) {
    std::filesystem::path chart = *options.report;
    chart.replace_extension(".svg");
    if (!WriteFile(*options.report, WriteCsv, results, err) ||
        !WriteFile(chart, WriteSvgChart, results, err))
      return 2;
  }
  return allPassed ? 0 : 1;
}

}  // namespace outbreak
