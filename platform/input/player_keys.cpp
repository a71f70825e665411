/*
 * Holds the shipped key table, the player's changes and the merged table that is played with. A
 * rebind edits changes_, With lays the changes over shipped_ to make bindings_, Changed raises the
 * revision and Keep writes the file. Loading runs the other way: ReadChanges checks the text
 * against the shipped table and drops what does not fit, so shipped_ must be set first. Apart from
 * this, Listen, Offer and TakeHeard pass a single key press from the input side to whoever asked
 * for it.
 */
#include "platform/input/player_keys.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <ctime>
#include <system_error>

#include "platform/engine/json_values.h"
#include "platform/engine/log.h"
#include "platform/engine/settings_file.h"
#include "platform/engine/state_file.h"
#include "platform/store/set_aside.h"

namespace outbreak {

namespace {

using json_values::Json;

// Every PlayerKeys alive, the latest last: the running game's hands are the newest, and a
// game's that ends hands back to the one before it.
std::vector<PlayerKeys*>& Alive() {
  // Built on the first call, so the list is ready whenever the first PlayerKeys is made. It holds
  // plain pointers, which the destructor takes out.
  static std::vector<PlayerKeys*> alive;
  return alive;
}

// More keys than anyone binds to one action: a longer list is a damaged file.
constexpr size_t kMostKeys = 8;

// A controller binding under the same label does not count, which is how With leaves it in the
// table untouched.
bool Serves(const KeyBinding& b, std::string_view action) {
  return b.label == action && IsDesktopTrigger(b.trigger);
}

// An action that lasts while its key is held cannot be done by a wheel's notch, which has no
// lift.
bool HeldDown(const KeyBinding& b) {
  return b.action == KeyBinding::Action::Axis || b.action == KeyBinding::Action::Input ||
         (b.action == KeyBinding::Action::Window && b.name == "cursor");
}

// Offer and Rebind share this rule, so a key heard for an action is not then refused as
// NotThatKey.
bool Fits(const KeyBinding& doing, const KeyTrigger& key) {
  return IsDesktopTrigger(key) && !(key.kind == KeyTrigger::Kind::Wheel && HeldDown(doing));
}

// Two actions on one keyboard or mouse key in `table`: their names, or false.
bool FindClash(const KeyBindings& table, std::string* first, std::string* second) {
  // Bindings without a label are passed over, and two bindings of one label may share a trigger.
  // The names are written only when a clash is found.
  const auto& v = table.bindings;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j)
      if (!v[i].label.empty() && !v[j].label.empty() && v[i].label != v[j].label &&
          IsDesktopTrigger(v[i].trigger) && v[i].trigger == v[j].trigger) {
        *first = v[i].label;
        *second = v[j].label;
        return true;
      }
  return false;
}

}  // namespace

PlayerKeys::PlayerKeys() { Alive().push_back(this); }

// Removes by value, not from the end, so games may end in any order.
PlayerKeys::~PlayerKeys() { std::erase(Alive(), this); }

PlayerKeys* PlayerKeys::Running() { return Alive().empty() ? nullptr : Alive().back(); }

// Everything of the former table is cleared before the file is read, because ReadOwnFile may
// return without touching changes_. The revision goes on counting and does not restart.
void PlayerKeys::Use(KeyBindings shipped, std::optional<std::filesystem::path> ownFile) {
  shipped_ = std::move(shipped);
  ownFile_ = std::move(ownFile);
  ownFileDamaged_ = false;
  changes_.clear();
  listening_.clear();
  heard_.reset();
  ReadOwnFile();
  bindings_ = With(changes_);
  Changed();
}

// The pointer leads into shipped_ and holds until Use replaces that table. An action with only
// controller buttons gives null.
const KeyBinding* PlayerKeys::ShippedOf(std::string_view action) const {
  for (const KeyBinding& b : shipped_.bindings)
    if (Serves(b, action)) return &b;
  return nullptr;
}

// Works on a copy of the shipped table. If an action has shipped keys at places 3 and 7 and the
// change lists X and Y, both old bindings go, X lands at 3 and Y at 4.
KeyBindings PlayerKeys::With(const Changes& changes) const {
  KeyBindings table = shipped_;
  auto& v = table.bindings;
  for (const auto& [action, keys] : changes) {
    const auto first =
        std::find_if(v.begin(), v.end(), [&](const KeyBinding& b) { return Serves(b, action); });
    if (first == v.end()) continue;
    // Copied before the erase, which invalidates `first`; the copy carries all the action does, so
    // only the trigger differs per key.
    KeyBinding doing = *first;
    // An index outlives the erase: `first` is the earliest match, so nothing in front of it moves.
    const auto at = first - v.begin();
    std::erase_if(v, [&](const KeyBinding& b) { return Serves(b, action); });
    // In the place of the shipped keys, so that the table keeps its order.
    for (size_t i = 0; i < keys.size(); ++i) {
      doing.trigger = keys[i];
      v.insert(v.begin() + at + static_cast<std::ptrdiff_t>(i), doing);
    }
  }
  return table;
}

void PlayerKeys::ReadOwnFile() {
  if (!ownFile_) return;
  std::error_code ec;
  // With an error code this does not throw, and a path that cannot be checked counts as no file.
  if (!std::filesystem::exists(*ownFile_, ec)) return;
  std::string text, error;
  if (!ReadSettingsFile(*ownFile_, "player's keys", &text, &error)) {
    Log::Write("keys: " + error + "; the shipped keys stand in");
    ownFileDamaged_ = true;
    return;
  }
  changes_ = ReadChanges(text, ownFile_->string());
}

// Changes only what is in memory; the file is not written here. Empty text is what ChangesText
// gives for no changes, so it skips the parser.
void PlayerKeys::UseChanges(std::string_view text) {
  changes_ = text.empty() ? Changes{} : ReadChanges(text, "the recorded keys");
  bindings_ = With(changes_);
  Changed();
}

// Text that does not parse gives no changes at all, while a bad entry costs only itself. Clashes
// are looked for last, over the whole merged table, since a changed key may also meet the shipped
// key of an action the player left alone.
PlayerKeys::Changes PlayerKeys::ReadChanges(std::string_view text, const std::string& file) {
  auto damaged = [&](const std::string& why) {
    Log::Write("keys: " + why + "; the shipped keys stand in");
    ownFileDamaged_ = true;
  };
  std::string error;
  Json doc;
  if (!json_values::ParseObject(text, file, &doc, &error)) {
    damaged(error);
    return {};
  }
  Changes read;
  std::map<std::string, std::string, std::less<>> where;  // each action's place in the file
  for (const auto& [top, value] : doc.items()) {
    if (top != "keys" || !value.is_object()) {
      damaged(file + ": /" + top + ": expected only an object \"keys\" of actions and their keys");
      continue;
    }
    for (const auto& [action, list] : value.items()) {
      const std::string at = file + ": /keys/" + action;
      const KeyBinding* doing = ShippedOf(action);
      if (!doing) {
        damaged(at + ": no action of the keyboard and mouse is named \"" + action + "\"");
        continue;
      }
      // An empty list is refused because With would then take away the action's shipped keys and
      // put nothing in their place.
      if (!list.is_array() || list.empty() || list.size() > kMostKeys) {
        damaged(at + ": expected a list of 1 to " + std::to_string(kMostKeys) + " key names");
        continue;
      }
      std::vector<KeyTrigger> keys;
      std::string why;
      for (const Json& name : list) {
        KeyTrigger key;
        // The type is checked first, as get<std::string>() throws on any other JSON value.
        if (!name.is_string() || !ParseKeyTrigger(name.get<std::string>(), &key) ||
            !Fits(*doing, key))
          why = "no keyboard or mouse key that can do \"" + action + "\" is named " +
                json_values::Shown(name);
        else if (std::find(keys.begin(), keys.end(), key) != keys.end())
          why = json_values::Shown(name) + " is listed twice";
        // One bad name drops the action's whole list, not just that key.
        if (!why.empty()) break;
        keys.push_back(key);
      }
      if (!why.empty()) {
        damaged(at + ": " + why);
        continue;
      }
      read[action] = std::move(keys);
      where[action] = at;
    }
  }
  // Actions that came to share a key both keep the shipped ones, until no key is shared.
  std::string one, other;
  // The table is merged anew each round, since a dropped change can bring a new clash. Say A, B, C
  // ship on 1, 2, 3 and the file puts A on 2 and B on 3: B clashes with C and returns to 2, where
  // it meets A, which then returns to 1.
  while (FindClash(With(read), &one, &other)) {
    const bool either = read.erase(one) + read.erase(other) > 0;
    // Nothing to drop means the shipped table itself holds the clash; without this the loop would
    // not end.
    if (!either) break;
    damaged((where.count(one) ? where[one] : where[other]) + ": \"" + one + "\" and \"" + other +
            "\" would share a key");
  }
  return read;
}

std::vector<KeyTrigger> PlayerKeys::KeysOf(std::string_view action) const {
  return bindings_.KeysOf(action);
}

std::string PlayerKeys::ActionOf(const KeyTrigger& key) const {
  for (const KeyBinding& b : bindings_.bindings)
    if (!b.label.empty() && IsDesktopTrigger(b.trigger) && b.trigger == key) return b.label;
  return {};
}

// A refusal changes nothing. With keys Up and W, asking for W gives W, Up; asking for a free X
// gives X, W, and Up is lost.
PlayerKeys::Change PlayerKeys::Rebind(std::string_view action, const KeyTrigger& key,
                                      std::string* takenBy) {
  const KeyBinding* doing = ShippedOf(action);
  if (!doing) return Change::NoSuchAction;
  if (!Fits(*doing, key)) return Change::NotThatKey;
  std::vector<KeyTrigger> keys = KeysOf(action);
  if (!keys.empty() && keys.front() == key) return Change::Unchanged;
  if (const std::string owner = ActionOf(key); !owner.empty() && owner != action) {
    if (takenBy) *takenBy = owner;
    return Change::Taken;
  }
  // One of its own other keys comes first and the first takes its place.
  if (const auto own = std::find(keys.begin(), keys.end(), key); own != keys.end())
    std::iter_swap(keys.begin(), own);
  else if (keys.empty())
    keys.push_back(key);
  else
    keys.front() = key;
  // A list equal to the shipped one is forgotten, not stored, so the action follows the shipped
  // table again.
  if (keys == shipped_.KeysOf(action)) {
    if (const auto kept = changes_.find(action); kept != changes_.end()) changes_.erase(kept);
  } else {
    changes_[std::string(action)] = keys;
  }
  // The table is replaced before the revision rises, so whoever sees the new number finds the new
  // keys. Keep comes last, and a failed write does not undo the change.
  bindings_ = With(changes_);
  Log::Write("keys: " + std::string(action) + " on " + KeyName(key));
  Changed();
  Keep();
  return Change::Made;
}

// The file is not deleted: it is written again with an empty "keys" object.
void PlayerKeys::ResetToShipped() {
  changes_.clear();
  bindings_ = shipped_;
  Log::Write("keys: the shipped keys again");
  Changed();
  Keep();
}

void PlayerKeys::Changed() {
  ++revision_;
}

void PlayerKeys::Keep() {
  if (!ownFile_) return;
  std::string error;
  if (ownFileDamaged_) {
    // What the player had is kept beside the new file, never written over.
    const std::filesystem::path kept = SetAsideDamaged(*ownFile_, std::time(nullptr), &error);
    // Without a copy set aside nothing is written, and the damaged flag stays up, so the next
    // change tries again.
    if (kept.empty()) {
      Log::Write("keys: " + error + "; the changed keys last until the game closes");
      return;
    }
    Log::Write("keys: the damaged " + ownFile_->string() + " is kept as " + kept.string());
    ownFileDamaged_ = false;
  }
  if (!WriteStateFile(*ownFile_, ChangesDoc(), &error))
    Log::Write("keys: " + error + "; the changed keys last until the game closes");
}

nlohmann::json PlayerKeys::ChangesDoc() const {
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [action, triggers] : changes_) {
    nlohmann::json names = nlohmann::json::array();
    // The order is kept because the first key is the one shown.
    for (const KeyTrigger& t : triggers) names.push_back(KeyName(t));
    keys[action] = std::move(names);
  }
  // nlohmann reads a braced list of pairs that start with a string as an object, not an array.
  return {{"keys", std::move(keys)}};
}

std::string PlayerKeys::ChangesText() const {
  return changes_.empty() ? "" : ChangesDoc().dump();
}

// An earlier result nobody took is dropped, so it cannot pass for the answer to this wait.
void PlayerKeys::Listen(std::string action) {
  listening_ = std::move(action);
  heard_.reset();
}

bool PlayerKeys::Offer(const KeyTrigger& trigger, bool down) {
  if (listening_.empty()) return false;
  // The lift of the click that asked, and of anything else, waits with the panel.
  if (!down) return true;
  // Escape, or a game controller's button (whose keys are not changed here), ends the wait.
  if ((trigger.kind == KeyTrigger::Kind::Key && trigger.code == SDLK_ESCAPE) ||
      !IsDesktopTrigger(trigger)) {
    // A moved-from string has no certain content; the clear() after it is what truly ends the
    // wait.
    heard_ = Heard{std::move(listening_), std::nullopt};
    listening_.clear();
    return true;
  }
  const KeyBinding* doing = ShippedOf(listening_);
  // A press that does not fit, such as a wheel notch for a held action, is swallowed and the wait
  // goes on.
  if (!doing || !Fits(*doing, trigger)) return true;
  heard_ = Heard{std::move(listening_), trigger};
  listening_.clear();
  return true;
}

std::optional<PlayerKeys::Heard> PlayerKeys::TakeHeard() {
  std::optional<Heard> taken = std::move(heard_);
  // Moving from an optional leaves it engaged, so without the reset the same wait would be
  // reported again.
  heard_.reset();
  return taken;
}

}  // namespace outbreak
