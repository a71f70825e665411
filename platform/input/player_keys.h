#pragma once
// The keys a player plays with: the shipped table (assets/config/keys.json) with the player's own
// changes over it, kept in the player's own file in the state folder:
//   {"keys": {"Jump": ["X"], "Move forward": ["Up", "W"]}}
// which lists, for each action the player changed, its keyboard and mouse keys in order (the
// first is the one the screen shows). An action left out keeps the shipped keys, so a new
// shipped default reaches every action the player never touched; a controller's buttons are
// always the shipped ones.
//
// A damaged file is told in the log, naming the file and the entry; what could not be read keeps
// the shipped keys, and the file stays as it is until the player changes a key, when it is set
// aside beside itself ("keys.json.damaged-...") before the new one is written.
//
// The settings' keys panel asks for the next key press (Listen); the hands hand it over (Offer)
// before any binding sees it, and the panel takes it (TakeHeard) to change the action's key. The
// hands of the running game hold one, which the front end reaches through Running().
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/key_bindings.h"

namespace outbreak {

class PlayerKeys {
 public:
  PlayerKeys();
  ~PlayerKeys();
  PlayerKeys(const PlayerKeys&) = delete;
  PlayerKeys& operator=(const PlayerKeys&) = delete;

  // The keys of the running game's hands, or null.
  static PlayerKeys* Running();

  // The shipped table, and the player's own file over it (none: changes last as long as the run).
  void Use(KeyBindings shipped, std::optional<std::filesystem::path> ownFile = std::nullopt);
  // The player's changes alone, as the keys file holds them (empty: none), and the same read over
  // the shipped keys in place of the file's (a replay starts on the keys its run started on).
  std::string ChangesText() const;
  void UseChanges(std::string_view text);
  // The table the hands play with; `revision` moves on at every change of it.
  const KeyBindings& bindings() const { return bindings_; }
  uint64_t revision() const { return revision_; }

  // The action's keyboard and mouse keys, the one shown first; empty for no such action.
  std::vector<KeyTrigger> KeysOf(std::string_view action) const;
  // The action a keyboard or mouse key serves, or empty.
  std::string ActionOf(const KeyTrigger& key) const;

  enum class Change { Made, Unchanged, Taken, NoSuchAction, NotThatKey };
  // Makes `key` the action's first key: a key of its own swaps places with the first, a key of
  // another action is refused (Taken, naming it in *takenBy), a key that cannot do what the
  // action does (a wheel notch cannot be held down; a controller's button is not changed here)
  // is NotThatKey. A change is written to the player's file at once.
  Change Rebind(std::string_view action, const KeyTrigger& key, std::string* takenBy = nullptr);
  // Every action back to the shipped keys, and the player's file with them.
  void ResetToShipped();

  // The next keyboard key, mouse button or (for an action that acts on a press) wheel notch is
  // heard for `action` instead of acting; Escape or a controller's button ends the wait with
  // nothing heard.
  void Listen(std::string action);
  void StopListening() { listening_.clear(); }
  const std::string& listening() const { return listening_; }
  // From the hands, before any binding: true when the panel takes it (while listening, every key
  // and button is the panel's).
  bool Offer(const KeyTrigger& trigger, bool down);
  struct Heard {
    std::string action;
    std::optional<KeyTrigger> key;  // none: the wait was cancelled
  };
  // The end of a wait, once.
  std::optional<Heard> TakeHeard();

 private:
  using Changes = std::map<std::string, std::vector<KeyTrigger>, std::less<>>;
  // The shipped table with these changes made.
  KeyBindings With(const Changes& changes) const;
  const KeyBinding* ShippedOf(std::string_view action) const;
  void ReadOwnFile();
  // The changes in `text`, told in the log as from `where`; damaged parts are left out.
  Changes ReadChanges(std::string_view text, const std::string& where);
  nlohmann::json ChangesDoc() const;
  void Keep();
  void Changed();

  KeyBindings shipped_;
  KeyBindings bindings_;
  Changes changes_;
  std::optional<std::filesystem::path> ownFile_;
  bool ownFileDamaged_ = false;
  uint64_t revision_ = 0;
  std::string listening_;
  std::optional<Heard> heard_;
};

}  // namespace outbreak
