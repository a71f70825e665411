#include "frontend/key_binding_row.h"

#include "frontend/key_bindings_panel.h"
#include "platform/engine/scene_object.h"
#include "platform/input/player_keys.h"

namespace outbreak {

void KeyBindingRow::Listen() {
  if (auto* panel = object().GetComponentInParent<KeyBindingsPanel>()) panel->Listen(*this);
}

void KeyBindingRow::Show(const PlayerKeys& keys) {
  const std::vector<KeyTrigger> found = keys.KeysOf(action);
  SetText(keyText, found.empty() ? "—" : ShownKeyName(found.front()));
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
