#pragma once
// What `expect` checks once and `until` waits for:
//   profile KEY VALUE   the profile entry: an int, or "text" for a string key
//   log "TEXT"          a log line equal to TEXT, after the line the previous match was found at
//                       (so that consecutive checks also check the order of the lines)
//   scene NAME          the active scene
//   TARGET VALUE        what the target holds (place_values.h); a component target that is not
//                       there reads none
//   TARGET reachable    whether a finger could press the widget now (finger.h); `unreachable`
//                       the opposite
//   TARGET focused      whether the keys' focus shows on the widget now
#include <span>
#include <string>

#include "app/headless/script_text.h"
#include "app/headless/step_result.h"
#include "app/headless/target_path.h"

namespace outbreak {

class ScriptSession;

class Condition {
 public:
  // An error when the tokens make no condition.
  static StepResult Parse(std::span<const Token> tokens, Condition* out);
  // Ok when it holds, Failed with "expected ... but was ..." when not; Error when it cannot be
  // checked at all (an unknown name, a value of the wrong kind).
  StepResult Check(ScriptSession& session) const;

 private:
  enum class Kind { Profile, Log, Scene, Target, Reach, Focus };
  StepResult CheckProfile(ScriptSession& session) const;
  StepResult CheckLog(ScriptSession& session) const;
  StepResult CheckTarget(ScriptSession& session) const;

  Kind kind_ = Kind::Target;
  std::string subject_;  // the key, the scene's name, or the target as written
  Token expected_;
  TargetPath target_;
};

}  // namespace outbreak
