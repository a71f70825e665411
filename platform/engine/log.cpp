#include "platform/engine/log.h"

#include <cstdio>

namespace outbreak {
namespace {
struct LogState {
  std::vector<std::string> lines;
  bool echo = false;
  std::function<void(std::string_view)> sink;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Write(std::string_view line) {
  auto& s = State();
  s.lines.emplace_back(line);
  if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (s.sink) s.sink(line);
}

const std::vector<std::string>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetSink(std::function<void(std::string_view)> sink) { State().sink = std::move(sink); }

}  // namespace outbreak
