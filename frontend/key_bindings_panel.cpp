/*
 * Runs the rebinding of keys: a row asks to listen, the panel polls each frame for the key heard,
 * then rebinds it and redraws the rows. PlayerKeys does the listening and holds the keys, while
 * waiting_ remembers which row asked. Without a running PlayerKeys the requests do nothing.
 */
#include "frontend/key_bindings_panel.h"

#include <vector>

#include "frontend/key_binding_row.h"
#include "platform/engine/scene_object.h"
#include "platform/input/player_keys.h"

namespace outbreak {

namespace {

// Replaces every {name} mark: "Esc leaves {action}" with "action" and "Jump" gives "Esc leaves
// Jump". The search resumes after the inserted text, so a replacement that contains the mark
// itself cannot loop forever.
std::string Replaced(std::string text, const std::string& name, const std::string& by) {
  const std::string mark = "{" + name + "}";
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

}  // namespace

void KeyBindingsPanel::OnEnable() {
  waiting_ = nullptr;
  SetText(message, idleMessage);
  if (const PlayerKeys* keys = PlayerKeys::Running()) ShowRows(*keys);
}

void KeyBindingsPanel::OnDisable() {
  StopWaiting();
}

void KeyBindingsPanel::ShowRows(const PlayerKeys& keys) {
  // As the panel comes on its rows may not be on yet.
  std::vector<KeyBindingRow*> rows;
  object().GetComponentsInChildren(rows, true);
  for (KeyBindingRow* row : rows) row->Show(keys);
}

void KeyBindingsPanel::StopWaiting() {
  PlayerKeys* keys = PlayerKeys::Running();
  // Only the wait this panel asked for: the keys may be listening for no one else, but a panel
  // put away must not leave the game deaf to its keys.
  if (keys && waiting_ && keys->listening() == waiting_->action) keys->StopListening();
  // Puts the row's keys back over the waiting text.
  if (keys && waiting_) waiting_->Show(*keys);
  waiting_ = nullptr;
}

void KeyBindingsPanel::Listen(KeyBindingRow& row) {
  PlayerKeys* keys = PlayerKeys::Running();
  if (!keys) return;
  // Ends an earlier row's wait while waiting_ still points to it; otherwise that row would keep
  // its waiting text.
  StopWaiting();
  waiting_ = &row;
  keys->Listen(row.action);
  row.ShowWaiting(waitingText);
  SetText(message, Replaced(listeningMessage, "action", row.action));
}

void KeyBindingsPanel::OnFrame() {
  PlayerKeys* keys = PlayerKeys::Running();
  if (!keys || !waiting_) return;
  const std::optional<PlayerKeys::Heard> heard = keys->TakeHeard();
  if (!heard) {
    // Still waiting, unless someone else ended the wait.
    if (keys->listening().empty()) StopWaiting();
    return;
  }
  std::string takenBy;
  // A result without a key changes nothing and falls through to the idle message. takenBy is read
  // only when the change is Taken.
  const PlayerKeys::Change change = heard->key ? keys->Rebind(heard->action, *heard->key, &takenBy)
                                               : PlayerKeys::Change::Unchanged;
  if (change == PlayerKeys::Change::Taken)
    SetText(message,
            Replaced(Replaced(takenMessage, "key", ShownKeyName(*heard->key)), "action", takenBy));
  else
    SetText(message, idleMessage);
  waiting_ = nullptr;
  // Redraws all rows, which also clears the waiting text after a refusal.
  ShowRows(*keys);
}

void KeyBindingsPanel::Defaults() {
  PlayerKeys* keys = PlayerKeys::Running();
  if (!keys) return;
  // The wait ends before the reset, so a key pressed for the old request cannot alter the restored
  // keys.
  StopWaiting();
  keys->ResetToShipped();
  ShowRows(*keys);
  SetText(message, defaultsMessage);
}

void KeyBindingsPanel::Describe(Reflect<KeyBindingsPanel>& r) {
  r.field("message", &KeyBindingsPanel::message,
          "the line that tells what the panel waits for or refused");
  r.field("waitingText", &KeyBindingsPanel::waitingText, "a row's button while it waits for a key");
  r.field("listeningMessage", &KeyBindingsPanel::listeningMessage,
          "the message while a row waits; {action} is its action");
  r.field("takenMessage", &KeyBindingsPanel::takenMessage,
          "the message for a key another action has; {key} and {action}");
  r.field("defaultsMessage", &KeyBindingsPanel::defaultsMessage,
          "the message once the default keys are back");
  r.field("idleMessage", &KeyBindingsPanel::idleMessage, "the message while nothing is waited for");
  r.call("Defaults", &KeyBindingsPanel::Defaults);
}

OUTBREAK_COMPONENT(KeyBindingsPanel)

}  // namespace outbreak
