// What one engine log line costs a run that plays: kept in memory only (tests), and also written
// through the program's log to its file, flushed line by line so that a crash keeps the story.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/program/program_log.h"
#include "platform/engine/log.h"

namespace outbreak {
namespace {

constexpr const char* kLine = "audio: one-shot \"Shot\" on /Arena/Player/Hands/Pistol";
// The engine keeps its lines for scripts; a long run of the benchmark must not pile them up.
constexpr int kLinesKept = 10000;

void WriteLines(benchmark::State& state) {
  int written = 0;
  for (auto _ : state) {
    Log::Write(kLine);
    if (++written == kLinesKept) Log::Clear(), written = 0;
  }
}

void BM_LogLineInMemory(benchmark::State& state) {
  WriteLines(state);
}
BENCHMARK(BM_LogLineInMemory);

void BM_LogLineToFile(benchmark::State& state) {
  char pattern[] = "/tmp/outbreak-log-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  std::ostringstream err;
  {
    // The terminal shows only warnings, as for a headless run; the file keeps every line.
    ProgramLog log(LogLevel::Warn, folder / "outbreak.log", err);
    WriteLines(state);
  }
  std::filesystem::remove_all(folder);
  if (!err.str().empty()) state.SkipWithError(err.str().c_str());
}
BENCHMARK(BM_LogLineToFile);

}  // namespace
}  // namespace outbreak
