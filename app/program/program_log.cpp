#include "app/program/program_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <system_error>

#include "app/headless/script_text.h"
#include "app/program/state_log_sink.h"
#include "platform/engine/log.h"
#include "platform/store/user_folders.h"

namespace outbreak {

namespace {

constexpr size_t kLogFileBytes = 4 * 1024 * 1024;
constexpr size_t kLogFilesKept = 3;

spdlog::level::level_enum LevelOf(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return spdlog::level::trace;
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warn:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    case LogLevel::Off:
      return spdlog::level::off;
  }
  return spdlog::level::info;
}

}  // namespace

std::optional<std::filesystem::path> DefaultLogPath() {
  std::optional<std::filesystem::path> folder = OutbreakFolder(UserFolder::State);
  if (folder) *folder /= "outbreak.log";
  return folder;
}

ProgramLog::ProgramLog(LogLevel level, const std::optional<std::filesystem::path>& file,
                       std::ostream& err) {
  // Lines on stderr stay as plain as the engine writes them, for the shells and scripts that read
  // them; the file says when and how serious.
  auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
  console->set_pattern("%v");
  console->set_level(LevelOf(level));
  logger_ = std::make_shared<spdlog::logger>("outbreak", console);
  spdlog::level::level_enum lowest = LevelOf(level);
  if (file) {
    try {
      auto rotating = std::make_shared<StateLogSink>(*file, kLogFileBytes, kLogFilesKept);
      rotating->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
      // The file keeps every run's story whatever the terminal shows.
      rotating->set_level(std::min(LevelOf(level), spdlog::level::info));
      lowest = std::min(lowest, spdlog::level::info);
      logger_->sinks().push_back(std::move(rotating));
    } catch (const spdlog::spdlog_ex& e) {
      err << "outbreak: cannot write the log file " << file->string() << ": " << e.what() << '\n';
    }
  }
  logger_->set_level(lowest);
  // A crash must not take the last lines with it.
  logger_->flush_on(spdlog::level::trace);
  // A line can carry text from files and the player (a web address, a name): what a terminal
  // would act on instead of showing is escaped, in the file too.
  Log::SetSink([logger = logger_.get()](std::string_view line) { logger->info(Printable(line)); });
}

ProgramLog::~ProgramLog() {
  Log::SetSink(nullptr);
  logger_->flush();
}

void ProgramLog::Info(std::string_view line) {
  logger_->info(Printable(line));
}

}  // namespace outbreak
