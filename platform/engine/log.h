#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace outbreak {

// The engine log: plain lines, kept in memory so tests and scripts can read what happened.
class Log {
 public:
  static void Write(std::string_view line);
  static const std::vector<std::string>& Lines();
  static void Clear();
  // Also print every line on stderr (the programs turn this on; tests keep it quiet).
  static void SetEcho(bool echo);
  // Every line written also goes to `sink` (the program's log outputs); none when empty.
  static void SetSink(std::function<void(std::string_view)> sink);
};

}  // namespace outbreak
