#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

struct KeyBindings;

// A label that names the player's keys: `format` with every "{Action}" in it replaced by the
// caption of that action's first keyboard or mouse key ("Fire · {Fire}" reads "Fire · LMB"),
// written into the Text of its object as it comes on and again whenever the keys change, so a
// key changed in the settings shows on the button it presses. An action the keys do not have
// reads "?", and is told in the log once; a game without keys leaves the scene data's words.
class KeyCaption : public Component {
 public:
  std::string format;

  void OnEnable() override;
  void OnFrame() override;

  // The format with the keys filled in; the first action that has no key in *unknown.
  static std::string Filled(std::string_view format, const KeyBindings& keys, std::string* unknown);

  static void Describe(Reflect<KeyCaption>& r);

 private:
  void Show();

  uint64_t shownRevision_ = 0;
  bool shown_ = false;
  bool told_ = false;
};

}  // namespace outbreak
