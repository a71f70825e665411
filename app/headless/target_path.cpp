/*
 * Splits the text of a target into a bare object path, or into a class name with an optional
 * object path in brackets and a chain of field steps. It works on the text alone and does not look
 * up whether the object, class or fields exist. ParseTargetPath reads from left to right and hands
 * each piece between dots to ParseStep, which takes the indices off through ParseIndex. On false
 * the output may hold the parts read so far.
 */
#include "app/headless/target_path.h"

#include "app/headless/script_values.h"

namespace outbreak {

namespace {

// The test for '-' keeps a negative from turning into a huge size_t, and also catches "-0", which
// ParseInt64 would read as 0.
bool ParseIndex(std::string_view digits, size_t* out) {
  int64_t index = 0;
  if (digits.empty() || digits[0] == '-' || !ParseInt64(digits, &index)) return false;
  *out = static_cast<size_t>(index);
  return true;
}

// "name[1][2]"
bool ParseStep(std::string_view text, FieldStep* step, std::string* error) {
  const size_t open = text.find('[');
  step->name.assign(text.substr(0, open));
  if (step->name.empty() || step->name.find(']') != std::string::npos) {
    *error = "\"" + std::string(text) + "\" is not a field name";
    return false;
  }
  text.remove_prefix(open == std::string_view::npos ? text.size() : open);
  // Each turn takes one "[n]" off the front, so text left after a bracket, like the x in
  // "scores[2]x", fails the test for '['.
  while (!text.empty()) {
    const size_t close = text.find(']');
    size_t index = 0;
    if (text[0] != '[' || close == std::string_view::npos ||
        !ParseIndex(text.substr(1, close - 1), &index)) {
      *error = "bad index in \"" + step->name + std::string(text) +
               "\" (an index is a whole number in brackets, as in scores[2])";
      return false;
    }
    step->indices.push_back(index);
    text.remove_prefix(close + 1);
  }
  return true;
}

}  // namespace

bool ParseTargetPath(std::string_view text, TargetPath* out, std::string* error) {
  *out = TargetPath{};
  out->text.assign(text);
  if (text.empty()) {
    *error = "an empty target";
    return false;
  }
  if (text[0] == '/') {
    if (text.size() == 1) {
      *error = "\"/\" names no object";
      return false;
    }
    out->objectPath.assign(text);
    return true;
  }
  const size_t classEnd = text.find_first_of("[.");
  out->className.assign(text.substr(0, classEnd));
  if (out->className.empty() || out->className.find_first_of("]/") != std::string::npos) {
    *error = "\"" + std::string(text) + "\" does not start with a class name";
    return false;
  }
  std::string_view rest = text.substr(classEnd == std::string_view::npos ? text.size() : classEnd);
  if (!rest.empty() && rest[0] == '[') {
    // The object path ends at the first "]" that closes the target or opens its fields, so that
    // an object name may itself hold brackets.
    size_t close = rest.find(']');
    // In "Button[/Canvas/Row[1]/Play].label" the "]" after 1 is followed by "/" and passed over;
    // the one after Play is followed by "." and closes the path.
    while (close != std::string_view::npos && close + 1 < rest.size() && rest[close + 1] != '.')
      close = rest.find(']', close + 1);
    if (close == std::string_view::npos) {
      *error = "no closing \"]\" after the object path in \"" + std::string(text) + "\"";
      return false;
    }
    out->objectPath.assign(rest.substr(1, close - 1));
    if (out->objectPath.size() < 2 || out->objectPath[0] != '/') {
      *error = "\"" + out->objectPath + "\" is not an object path (they start with \"/\")";
      return false;
    }
    rest.remove_prefix(close + 1);
  }
  while (!rest.empty()) {
    // rest starts with "." here: after the class, after "]", or after the previous step.
    rest.remove_prefix(1);
    // A dot with nothing after it, as in "Panel.", leaves an empty piece here, which ParseStep
    // refuses as a field name.
    const size_t dot = rest.find('.');
    FieldStep step;
    if (!ParseStep(rest.substr(0, dot), &step, error)) return false;
    out->steps.push_back(std::move(step));
    rest.remove_prefix(dot == std::string_view::npos ? rest.size() : dot);
  }
  return true;
}

}  // namespace outbreak
