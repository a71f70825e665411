/*
 * Turns key names into KeyTrigger values and back, and gives the shorter wording a screen shows.
 * The mouse table, the wheel names and the two pad trigger names are fixed here, while pad buttons
 * and keyboard keys go through SDL's own name lookups. Parsing tries the fixed names first and
 * SDL's keyboard names last, and ShownKeyName falls back on KeyName wherever it has no caption of
 * its own.
 */
#include "platform/input/key_names.h"

#include <SDL2/SDL.h>

#include <string_view>

namespace outbreak {

namespace {

// The space belongs to the prefix: "Pad a" leaves "a" for SDL, and KeyName puts the same prefix
// back in front.
constexpr std::string_view kPad = "Pad ";

struct MouseName {
  int button;
  const char* name;
  const char* caption;
};
constexpr MouseName kMouse[] = {{SDL_BUTTON_LEFT, "Mouse Left", "LMB"},
                                {SDL_BUTTON_MIDDLE, "Mouse Middle", "MMB"},
                                {SDL_BUTTON_RIGHT, "Mouse Right", "RMB"},
                                {SDL_BUTTON_X1, "Mouse Back", "Mouse 4"},
                                {SDL_BUTTON_X2, "Mouse Forward", "Mouse 5"}};

// Strictly longer, so a bare "Pad " does not match and no empty button name reaches SDL.
bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() > prefix.size() && std::string_view(s).substr(0, prefix.size()) == prefix;
}

}  // namespace

// *out is written only on success; after false it holds what it held before.
bool ParseKeyTrigger(const std::string& name, KeyTrigger* out) {
  using Kind = KeyTrigger::Kind;
  for (const MouseName& m : kMouse)
    if (name == m.name) return *out = {Kind::Mouse, m.button}, true;
  if (name == "Wheel Up") return *out = {Kind::Wheel, 1}, true;
  if (name == "Wheel Down") return *out = {Kind::Wheel, -1}, true;
  // Both trigger names must come before the "Pad " branch: SDL counts triggers as axes, so its
  // button lookup would refuse them.
  if (name == "Pad LeftTrigger") return *out = {Kind::PadTrigger, 0}, true;
  if (name == "Pad RightTrigger") return *out = {Kind::PadTrigger, 1}, true;
  if (StartsWith(name, kPad)) {
    const SDL_GameControllerButton b =
        SDL_GameControllerGetButtonFromString(name.substr(kPad.size()).c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return false;
    return *out = {Kind::PadButton, static_cast<int>(b)}, true;
  }
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return false;
  return *out = {Kind::Key, static_cast<int>(key)}, true;
}

std::string KeyName(const KeyTrigger& t) {
  using Kind = KeyTrigger::Kind;
  switch (t.kind) {
    case Kind::Mouse:
      for (const MouseName& m : kMouse)
        if (t.code == m.button) return m.name;
      return "Mouse " + std::to_string(t.code);
    case Kind::Wheel:
      return t.code > 0 ? "Wheel Up" : "Wheel Down";
    case Kind::PadTrigger:
      return t.code == 0 ? "Pad LeftTrigger" : "Pad RightTrigger";
    case Kind::PadButton: {
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(t.code));
      // SDL gives null for a code that is no button, and the number then stands in.
      return std::string(kPad) + (name ? name : std::to_string(t.code));
    }
    case Kind::Key:
      break;
  }
  // SDL's buffer is its own and is written again by the next call.
  return std::string(SDL_GetKeyName(static_cast<SDL_Keycode>(t.code)));
}

std::string ShownKeyName(const KeyTrigger& t) {
  if (t.kind == KeyTrigger::Kind::Mouse)
    for (const MouseName& m : kMouse)
      if (t.code == m.button) return m.caption;
  if (t.kind == KeyTrigger::Kind::Key) {
    if (t.code == SDLK_ESCAPE) return "Esc";
    // Two keys share this caption; KeyName still tells them apart.
    if (t.code == SDLK_RETURN || t.code == SDLK_KP_ENTER) return "Enter";
  }
  return KeyName(t);
}

}  // namespace outbreak
