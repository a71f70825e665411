#pragma once
#include <string>
#include <utility>

namespace outbreak {

// What one script line came to. A failure is the game not being as the script says (exit 1); an
// error is a script that cannot mean anything (exit 2): an unknown name, a bad value, a wrong
// number of tokens.
struct StepResult {
  enum class Kind { Ok, Failed, Error };
  Kind kind = Kind::Ok;
  std::string message;

  static StepResult Ok() { return {}; }
  static StepResult Failed(std::string message) { return {Kind::Failed, std::move(message)}; }
  static StepResult Error(std::string message) { return {Kind::Error, std::move(message)}; }
  bool ok() const { return kind == Kind::Ok; }
};

}  // namespace outbreak
