#include "frontend/key_binding_row.h"

#include "frontend/key_bindings_panel.h"
#include "platform/engine/scene_object.h"
#include "platform/input/player_keys.h"

namespace outbreak {

void KeyBindingRow::Listen() {
  if (auto* panel = object().GetComponentInParent<KeyBindingsPanel>()) panel->Listen(*this);
}

void KeyBindingRow::Show(const PlayerKeys& keys) {
  // Every key of the action, the one a new key replaces first: a key refused as another action's
  // is there to see on that action's row.
  std::string shown;
  for (const KeyTrigger& key : keys.KeysOf(action))
    shown += (shown.empty() ? "" : " / ") + ShownKeyName(key);
  SetText(keyText, shown.empty() ? "—" : shown);
}

void KeyBindingRow::ShowWaiting(const std::string& words) {
  SetText(keyText, words);
}

void KeyBindingRow::Describe(Reflect<KeyBindingRow>& r) {
  r.field("action", &KeyBindingRow::action, "the action of the player's keys the row changes");
  r.field("keyText", &KeyBindingRow::keyText, "the label that shows the action's key");
  r.call("Listen", &KeyBindingRow::Listen);
}

OUTBREAK_COMPONENT(KeyBindingRow)

}  // namespace outbreak
