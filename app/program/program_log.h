#pragma once
// The program's log outputs: every engine log line, and the program's own, go to stderr from the
// chosen level up and, for a run that plays, to a rotating log file in the player's state folder.
// The engine keeps its own plain lines in memory for scripts and tests either way.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/program/command_line.h"

namespace spdlog {
class logger;
}

namespace outbreak {

// $XDG_STATE_HOME/outbreak/outbreak.log, else ~/.local/state/outbreak/outbreak.log; none when the
// environment names no home at all.
std::optional<std::filesystem::path> DefaultLogPath();

class ProgramLog {
 public:
  // `file`: none for stderr alone. A file that cannot be written is told on `err` and the run
  // goes on without it.
  ProgramLog(LogLevel level, const std::optional<std::filesystem::path>& file, std::ostream& err);
  ~ProgramLog();
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;

  void Info(std::string_view line);

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace outbreak
