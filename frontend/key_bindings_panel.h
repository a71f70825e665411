#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/reflect.h"
#include "platform/ui/text.h"

namespace outbreak {

class KeyBindingRow;
class PlayerKeys;

// The settings' keys panel: a row per action with its key (KeyBindingRow). A row's button asks
// for the next key press ("Press a key…" on the button, Escape cancels); the key pressed becomes
// the action's, unless another action has it, which is refused with a message naming that
// action. Defaults brings back the shipped keys. The changes are the running game's keys at
// once, and kept in the player's own keys file.
class KeyBindingsPanel : public Component {
 public:
  Ref<Text> message;
  std::string waitingText = "Press a key…";
  // {action}: the action waited for.
  std::string listeningMessage = "Press the new key for {action}. Esc cancels.";
  // {key}: the key pressed; {action}: the action that has it.
  std::string takenMessage = "{key} is already the key for {action}.";
  std::string defaultsMessage = "The default keys are back.";
  std::string idleMessage = "Click an action's key to change it.";

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Listen(KeyBindingRow& row);
  void Defaults();

  static void Describe(Reflect<KeyBindingsPanel>& r);

 private:
  void ShowRows(const PlayerKeys& keys);
  void StopWaiting();

  Ref<KeyBindingRow> waiting_;
};

}  // namespace outbreak
