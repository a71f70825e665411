#include "platform/engine/log.h"

#include <algorithm>
#include <vector>

namespace outbreak {
namespace {
struct LogState {
  std::deque<std::string> lines;
  uint64_t first = 0;  // the number of lines.front()
  std::vector<uint64_t*> readers;
  std::function<void(std::string_view)> sink;
};
LogState& State() {
  static LogState state;
  return state;
}

// Drops the oldest lines past the bound that no reader still has to read, and those past the
// bound of unread lines whoever has to read them.
void Trim(LogState& s) {
  const uint64_t end = s.first + s.lines.size();
  uint64_t keepFrom = end;
  for (const uint64_t* reader : s.readers) keepFrom = std::min(keepFrom, *reader);
  if (end - keepFrom > Log::kMaxUnread) keepFrom = end - Log::kMaxUnread;
  while (s.lines.size() > Log::kMaxKept && s.first < keepFrom) {
    s.lines.pop_front();
    ++s.first;
  }
}
}  // namespace

void Log::Write(std::string_view line) {
  auto& s = State();
  // Once the log is full, the oldest line (when no reader still needs it) lends the new one its
  // storage: a game that runs for hours writes its lines without allocating for each.
  const bool oldestUnread =
      s.lines.size() < kMaxUnread && std::any_of(s.readers.begin(), s.readers.end(),
                                                 [&](const uint64_t* r) { return *r <= s.first; });
  if (s.lines.size() >= kMaxKept && !oldestUnread) {
    std::string reused = std::move(s.lines.front());
    s.lines.pop_front();
    ++s.first;
    reused.assign(line);
    s.lines.push_back(std::move(reused));
  } else {
    s.lines.emplace_back(line);
  }
  Trim(s);
  if (s.sink) s.sink(line);
}

const std::deque<std::string>& Log::Lines() { return State().lines; }
uint64_t Log::FirstKept() { return State().first; }
uint64_t Log::End() { return State().first + State().lines.size(); }

void Log::Clear() {
  auto& s = State();
  s.lines.clear();
  s.first = 0;
  for (uint64_t* reader : s.readers) *reader = 0;  // a new log is read from its start
}

void Log::SetSink(std::function<void(std::string_view)> sink) { State().sink = std::move(sink); }

std::string& Log::Scratch() {
  static std::string line;
  line.clear();
  return line;
}

LogReader::LogReader() : position_(Log::End()) { State().readers.push_back(&position_); }

LogReader::~LogReader() {
  auto& readers = State().readers;
  readers.erase(std::remove(readers.begin(), readers.end(), &position_), readers.end());
  Trim(State());
}

uint64_t LogReader::position() const { return std::clamp(position_, Log::FirstKept(), Log::End()); }

void LogReader::MoveTo(uint64_t line) {
  position_ = line;
  Trim(State());
}

}  // namespace outbreak
