/*
 * Parses the tokens of a condition into a kind, a subject and an expected value, then tests them
 * against the running session. Check may run many times on one parsed condition: `until` calls it
 * between frames for as long as it returns Failed, so Failed means "not yet" while Error ends the
 * wait. Targets are resolved again at each check, so no pointer into the scene is kept from one
 * frame to the next. A log match moves the session's log mark, which decides where the next log
 * check starts.
 */
#include "app/headless/condition.h"

#include <algorithm>
#include <variant>

#include "app/headless/field_access.h"
#include "app/headless/finger.h"
#include "app/headless/place_values.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/profile_store.h"

namespace outbreak {

namespace {
// Quotes turn a keyword into plain text, so `"none"` or `"focused"` in quotes is compared as a
// value.
bool IsWord(const Token& token, const char* word) {
  return !token.quoted && token.text == word;
}

// `wanted` includes the leading keyword: `profile KEY VALUE` is 3 tokens.
StepResult Count(std::span<const Token> tokens, size_t wanted, const char* usage) {
  if (tokens.size() == wanted) return StepResult::Ok();
  return StepResult::Error(std::string("wrong number of tokens: ") + usage);
}
}  // namespace

StepResult Condition::Parse(std::span<const Token> tokens, Condition* out) {
  *out = Condition{};
  if (tokens.empty()) return StepResult::Error("nothing to check");
  const Token& first = tokens[0];
  if (IsWord(first, "profile")) {
    if (StepResult r = Count(tokens, 3, "profile KEY VALUE"); !r.ok()) return r;
    int number = 0;
    // The number is parsed to reject a bad line before any waiting starts; CheckProfile parses the
    // text again for its value.
    if (!tokens[2].quoted && !ParseInt(tokens[2].text, &number))
      return StepResult::Error("expected a whole number or a \"text\", found " + tokens[2].text);
    out->kind_ = Kind::Profile;
  } else if (IsWord(first, "log")) {
    if (StepResult r = Count(tokens, 2, "log \"TEXT\""); !r.ok()) return r;
    out->kind_ = Kind::Log;
  } else if (IsWord(first, "scene")) {
    if (StepResult r = Count(tokens, 2, "scene NAME"); !r.ok()) return r;
    out->kind_ = Kind::Scene;
  } else {
    if (StepResult r = Count(tokens, 2, "TARGET VALUE"); !r.ok()) return r;
    std::string error;
    if (!ParseTargetPath(first.text, &out->target_, &error)) return StepResult::Error(error);
    out->kind_ = IsWord(tokens[1], "reachable") || IsWord(tokens[1], "unreachable") ? Kind::Reach
                 : IsWord(tokens[1], "focused")                                     ? Kind::Focus
                                                                                    : Kind::Target;
    // A target is its own first token, unlike the other kinds, whose subject follows a keyword;
    // hence the separate return.
    out->subject_ = first.text;
    out->expected_ = tokens[1];
    return StepResult::Ok();
  }
  // With two tokens, as in `scene NAME`, subject and expected value are the same token; with
  // `profile KEY VALUE` they are the key and the value.
  out->subject_ = tokens[1].text;
  out->expected_ = tokens.back();
  return StepResult::Ok();
}

StepResult Condition::Check(ScriptSession& session) const {
  switch (kind_) {
    case Kind::Profile:
      return CheckProfile(session);
    case Kind::Log:
      return CheckLog(session);
    case Kind::Scene: {
      const std::string& scene = session.engine().sceneName();
      if (scene == subject_) return StepResult::Ok();
      return StepResult::Failed("expected scene " + subject_ + " but was " +
                                (scene.empty() ? "none" : scene));
    }
    case Kind::Target:
      return CheckTarget(session);
    case Kind::Reach: {
      Place place;
      // A missing object or component comes back as Failed, so `until` keeps waiting for it to
      // appear, for `unreachable` as well.
      if (StepResult r = ResolvePlace(session.engine(), target_, &place); !r.ok()) return r;
      return CheckReach(session, place, IsWord(expected_, "reachable"));
    }
    case Kind::Focus: {
      Place place;
      if (StepResult r = ResolvePlace(session.engine(), target_, &place); !r.ok()) return r;
      return CheckFocus(session, place);
    }
  }
  return StepResult::Error("unknown condition");
}

StepResult Condition::CheckProfile(ScriptSession& session) const {
  // The raw entry serves the failure message only; the comparison goes through the typed getters.
  const ProfileValue* entry = session.store().Find(subject_);
  bool holds = false;
  if (expected_.quoted) {
    holds = session.store().GetString(subject_) == expected_.text;
  } else {
    int number = 0;
    // The result can be ignored because Parse has already refused bare text that is no number.
    ParseInt(expected_.text, &number);
    holds = session.store().GetInt(subject_) == number;
  }
  if (holds) return StepResult::Ok();
  std::string actual = "never written";
  if (entry) {
    // An int is shown bare and a text in quotes, so the message also tells which type is stored.
    if (auto* i = std::get_if<int32_t>(entry)) actual = std::to_string(*i);
    if (auto* s = std::get_if<std::string>(entry)) actual = Quoted(*s);
  }
  return StepResult::Failed("expected profile " + subject_ + " = " +
                            (expected_.quoted ? Quoted(expected_.text) : expected_.text) +
                            " but was " + actual);
}

StepResult Condition::CheckLog(ScriptSession& session) const {
  const auto& lines = Log::Lines();
  const uint64_t first = Log::FirstKept();
  const uint64_t from = session.logMark.position();
  // Positions count log lines from an absolute start, while `lines` begins at the oldest line
  // kept. With `first` at 100 and the mark at 103, the search starts at lines[3].
  for (uint64_t n = from; n < Log::End(); ++n) {
    if (lines[n - first] == subject_) {
      // Moving past the match keeps one line from satisfying two checks, and also gives up the
      // lines before it. Without a match the mark stays, so the next poll searches the same lines
      // again.
      session.logMark.MoveTo(n + 1);
      return StepResult::Ok();
    }
  }
  const uint64_t looked = Log::End() - from;
  return StepResult::Failed("expected log " + Quoted(subject_) + " but was absent from the " +
                            std::to_string(looked) + (looked == 1 ? " line" : " lines") +
                            " since the previous match");
}

StepResult Condition::CheckTarget(ScriptSession& session) const {
  const std::string expectation =
      "expected " + subject_ + " = " + (expected_.quoted ? Quoted(expected_.text) : expected_.text);
  Place place;
  StepResult found = ResolvePlace(session.engine(), target_, &place);
  if (found.kind == StepResult::Kind::Failed) {
    // A component that is not there is what `none` checks for.
    if (target_.steps.empty() && IsWord(expected_, "none")) return StepResult::Ok();
    return StepResult::Failed(expectation + " but was none (" + found.message + ")");
  }
  if (!found.ok()) return found;
  Reading reading;
  if (StepResult r = ReadPlace(place, &reading); !r.ok()) return r;
  StepResult compared = Compare(reading, expected_);
  // Ok and Error pass through unchanged. A Failed result carries just the held value as its
  // message, so the expectation is put in front of it.
  if (compared.kind != StepResult::Kind::Failed) return compared;
  return StepResult::Failed(expectation + " but was " + compared.message);
}

}  // namespace outbreak
