#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace outbreak {

// The engine log: plain lines, kept in memory so tests and scripts can read what happened.
//
// Lines are numbered in the order they are written, from 0 at the last Clear. Only the most
// recent kMaxKept are kept, so a game left running for hours does not fill its memory with
// them, except that no line a LogReader has yet to read is dropped while it is among the last
// kMaxUnread: a reader that never reads (a long script without `expect log`) holds a window of
// lines, not all of them.
class Log {
 public:
  static constexpr size_t kMaxKept = 10000;
  static constexpr size_t kMaxUnread = 20000;

  static void Write(std::string_view line);
  // The lines kept: numbers FirstKept() to End() - 1, oldest first.
  static const std::deque<std::string>& Lines();
  static uint64_t FirstKept();
  // The number the next line will have: every line ever written since the last Clear.
  static uint64_t End();
  static void Clear();
  // Every line written also goes to `sink` (the program's log outputs); none when empty.
  static void SetSink(std::function<void(std::string_view)> sink);
  // An empty string to build a line in before writing it, keeping its storage from one line to
  // the next, for lines written often (every blow, every change of mind). One at a time: each
  // call empties it.
  static std::string& Scratch();
};

// A place in the log that keeps every line from it on, up to Log::kMaxUnread of the latest,
// until the reader moves past them or goes.
class LogReader {
 public:
  LogReader();
  ~LogReader();
  LogReader(const LogReader&) = delete;
  LogReader& operator=(const LogReader&) = delete;

  // The first line not read yet; never before the first line kept.
  uint64_t position() const;
  void MoveTo(uint64_t line);

 private:
  uint64_t position_;
};

}  // namespace outbreak
