/*
 * Turns the JSON text of the key table into a KeyBindings; the first thing found wrong stops the
 * reading with a message that names its place. Load reads the file and hands its text to Parse,
 * which walks the top-level fields, has ReadBinding fill one KeyBinding per list entry, and has
 * FitsItsAction check it against the entries already taken. The result replaces the current table
 * only when the whole document passed. KeysOf then looks keys up by action label in that list.
 */
#include "platform/input/key_bindings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"
#include "platform/engine/settings_file.h"
#include "platform/kit/third_person_input.h"

namespace outbreak {

namespace {

using json_values::Json;

const char* const kWindowActions[] = {"fullscreen", "overlay", "cursor", "bugreport"};

// Reads one entry of the bindings; the message says what is wrong where.
bool ReadBinding(const Json& j, const std::string& at, KeyBinding* out, std::string* error) {
  // Returns false so that a check can report and leave in one statement: `at` "/bindings/3" and
  // field "key" give "/bindings/3/key: ...".
  auto fail = [&](const std::string& field, const std::string& why) {
    *error = at + "/" + field + ": " + why;
    return false;
  };
  if (!j.is_object()) return *error = at + ": expected an object", false;
  if (!j.contains("key") || !j["key"].is_string())
    return fail("key", "expected a key name such as \"W\", \"Mouse Left\" or \"Pad a\"");
  if (!ParseKeyTrigger(j["key"].get<std::string>(), &out->trigger))
    return fail("key", "no key, mouse button or pad button is named " + j["key"].dump());
  if (j.contains("action")) {
    const Json& label = j["action"];
    if (!label.is_string() || label.get<std::string>().empty() || label.get<std::string>().size() > 40)
      return fail("action", "expected the name of the player's action, 1 to 40 bytes");
    out->label = label.get<std::string>();
  }
  int actions = 0;
  // Each field present adds 1, so an entry with both "axis" and "press" counts 2 and is refused,
  // as is one with none. The chain below can then test the fields one after another and leave
  // "window" to its final else.
  for (const char* a : {"axis", "input", "press", "cycle", "window"}) actions += j.contains(a);
  if (actions != 1)
    return fail("key",
                "expected exactly one of \"axis\", \"input\", \"press\", \"cycle\", \"window\"");
  auto names = [&](const char* field) {
    const Json& list = j[field];
    if (!list.is_array() || list.empty()) return fail(field, "expected a list of button names");
    for (const Json& n : list) {
      if (!n.is_string() || n.get<std::string>().empty())
        return fail(field, "expected a list of button names, found " + json_values::Shown(n));
      out->targets.push_back(n.get<std::string>());
    }
    return true;
  };
  if (j.contains("axis")) {
    out->action = KeyBinding::Action::Axis;
    // A value that is not a string becomes empty, which matches neither name, so the check below
    // refuses it too.
    out->name = j["axis"].is_string() ? j["axis"].get<std::string>() : "";
    if (out->name != "Horizontal" && out->name != "Vertical")
      return fail("axis", "expected \"Horizontal\" or \"Vertical\"");
    // Without a "value" the push stays at KeyBinding's default of 1.
    if (j.contains("value") && json_values::Float(j["value"], &out->value) != json_values::Read::Ok)
      return fail("value", "expected a number");
  } else if (j.contains("input")) {
    out->action = KeyBinding::Action::Input;
    out->name = j["input"].is_string() ? j["input"].get<std::string>() : "";
    bool known = false;
    for (std::string_view b : ThirdPersonInput::kButtons) known |= b == out->name;
    if (!known) return fail("input", "no button of the touch input is named " + j["input"].dump());
  } else if (j.contains("press")) {
    out->action = KeyBinding::Action::Press;
    if (!names("press")) return false;
  } else if (j.contains("cycle")) {
    out->action = KeyBinding::Action::Cycle;
    if (!names("cycle")) return false;
    if (j.contains("step") &&
        (json_values::Int(j["step"], &out->step) != json_values::Read::Ok || out->step == 0))
      return fail("step", "expected 1 or -1");
    // Only the sign counts: 3 becomes 1, -2 becomes -1, and 0 was refused above.
    out->step = out->step > 0 ? 1 : -1;
  } else {
    out->action = KeyBinding::Action::Window;
    out->name = j["window"].is_string() ? j["window"].get<std::string>() : "";
    bool known = false;
    for (const char* a : kWindowActions) known |= out->name == a;
    if (!known) return fail("window", "expected \"fullscreen\", \"overlay\", \"cursor\" or \"bugreport\"");
  }
  return true;
}

// Every keyboard and mouse entry of one action does the same (the keys panel gives a new key what
// the first one does; a controller's entries keep their own), and a keyboard or mouse key serves
// one action.
bool FitsItsAction(const std::vector<KeyBinding>& before, const KeyBinding& b, const std::string& at,
                   std::string* error) {
  // Entries without a label are not compared, so several of them may share one key.
  if (b.label.empty()) return true;
  // Looking back at the earlier entries is enough: Parse calls this for each new one before adding
  // it, so every pair meets once.
  for (size_t i = 0; i < before.size(); ++i) {
    const KeyBinding& other = before[i];
    if (other.label.empty()) continue;
    const std::string there = " at /bindings/" + std::to_string(i);
    if (other.label == b.label && IsDesktopTrigger(b.trigger) && IsDesktopTrigger(other.trigger) &&
        !other.SameDoing(b))
      return *error = at + "/action: \"" + b.label + "\" does something else" + there, false;
    if (other.label != b.label && other.trigger == b.trigger && IsDesktopTrigger(b.trigger))
      return *error = at + "/key: the key already serves \"" + other.label + "\"" + there, false;
  }
  return true;
}

}  // namespace

std::vector<KeyTrigger> KeyBindings::KeysOf(std::string_view action) const {
  std::vector<KeyTrigger> keys;
  for (const KeyBinding& b : bindings)
    if (b.label == action && IsDesktopTrigger(b.trigger)) keys.push_back(b.trigger);
  return keys;
}

bool KeyBindings::Load(const std::filesystem::path& file, std::string* error) {
  std::string text;
  return ReadSettingsFile(file, "key bindings", &text, error) && Parse(text, file.string(), error);
}

bool KeyBindings::Parse(std::string_view text, const std::string& file, std::string* error) {
  Json doc;
  if (!json_values::ParseObject(text, file, &doc, error)) return false;
  // Filled apart from *this, so a failure halfway leaves the table in use untouched; a field the
  // document omits gets the struct's default, not the value now in use.
  KeyBindings read;
  for (const auto& [key, value] : doc.items()) {
    std::string why;
    if (key == "mouseDegreesPerPixel") {
      if (json_values::Float(value, &read.mouseDegreesPerPixel) != json_values::Read::Ok)
        why = "expected a number";
    } else if (key == "padDegreesPerSecond") {
      if (json_values::Float(value, &read.padDegreesPerSecond) != json_values::Read::Ok)
        why = "expected a number";
    } else if (key == "bindings" && value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) {
        KeyBinding b;
        const std::string at = "/bindings/" + std::to_string(i);
        if (!ReadBinding(value[i], at, &b, &why) || !FitsItsAction(read.bindings, b, at, &why)) {
          *error = file + ": " + why;
          // The message already carries its path from ReadBinding or FitsItsAction, so it leaves
          // here instead of getting "/bindings" put in front again below.
          return false;
        }
        read.bindings.push_back(std::move(b));
      }
    } else {
      // A "bindings" that is not a list lands here as well.
      why = "expected \"mouseDegreesPerPixel\", \"padDegreesPerSecond\" or a list \"bindings\"";
    }
    if (!why.empty()) {
      *error = file + ": /" + key + ": " + why;
      return false;
    }
  }
  *this = std::move(read);
  return true;
}

}  // namespace outbreak
