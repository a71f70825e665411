#include "bot/run_bot.h"

#include <fstream>
#include <memory>

#include "bot/bot_report.h"
#include "platform/engine/scene_file.h"
#include "platform/store/memory_store.h"

namespace outbreak {

namespace {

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
    LevelResult result = PlayLevel(plan, options.run, campaign ? *campaign : fresh,
                                   options.trace ? &out : nullptr);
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
