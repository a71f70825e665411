#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/reflect.h"
#include "platform/ui/text.h"

namespace outbreak {

class PlayerKeys;

// One row of the keys panel: an action of the player's keys ("Jump") and the label of its
// button, which shows the action's keys. Its button's Listen hands the row to the panel it sits
// in, which waits for the new key.
class KeyBindingRow : public Component {
 public:
  std::string action;
  Ref<Text> keyText;

  void Listen();
  // The action's keys as the screen calls them ("W / Up"), "—" for none.
  void Show(const PlayerKeys& keys);
  void ShowWaiting(const std::string& words);

  static void Describe(Reflect<KeyBindingRow>& r);
};

}  // namespace outbreak
