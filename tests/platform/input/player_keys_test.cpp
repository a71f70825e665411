// The player's own keys over the shipped map: what the keys file changes, what a damaged file
// leaves standing, and the keys panel's rules for a new key.
#include "platform/input/player_keys.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/log.h"

namespace outbreak {
namespace {

using Kind = KeyTrigger::Kind;

const std::filesystem::path kShipped =
    std::filesystem::path(OUTBREAK_SOURCE_ASSETS) / "config" / "keys.json";

KeyTrigger Named(const std::string& name) {
  KeyTrigger t;
  EXPECT_TRUE(ParseKeyTrigger(name, &t)) << name;
  return t;
}

std::vector<std::string> NamesOf(const std::vector<KeyTrigger>& keys) {
  std::vector<std::string> names;
  for (const KeyTrigger& k : keys) names.push_back(KeyName(k));
  return names;
}

bool Logged(const std::string& piece) {
  for (const std::string& line : Log::Lines())
    if (line.find(piece) != std::string::npos) return true;
  return false;
}

class PlayerKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(shipped.Load(kShipped, &error)) << error;
    Log::Clear();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& text) { std::ofstream(file) << text; }
  std::string Read() const {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
  std::vector<std::string> KeysOf(const PlayerKeys& keys, const char* action) {
    return NamesOf(keys.KeysOf(action));
  }
  std::vector<std::filesystem::path> SetAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().starts_with("keys.json.damaged-"))
        found.push_back(entry.path());
    return found;
  }

  // A folder per test: ctest runs them side by side.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("outbreak_player_keys_") +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::filesystem::path file = folder / "keys.json";
  KeyBindings shipped;
};

TEST_F(PlayerKeysTest, TheFileChangesOnlyTheActionsItNamesAndTheControllerKeepsItsButtons) {
  Write(R"({"keys": {"Jump": ["X"], "Move forward": ["Up", "I"], "Fire": ["Mouse Right"],
                     "Aim": ["Mouse Left"]}})");
  PlayerKeys keys;
  keys.Use(shipped, file);
  EXPECT_EQ(KeysOf(keys, "Jump"), std::vector<std::string>{"X"});
  EXPECT_EQ(KeysOf(keys, "Move forward"), (std::vector<std::string>{"Up", "I"}));
  // Fire and Aim traded buttons: neither is a clash once both are read.
  EXPECT_EQ(KeysOf(keys, "Fire"), std::vector<std::string>{"Mouse Right"});
  EXPECT_EQ(KeysOf(keys, "Move back"), (std::vector<std::string>{"S", "Down"}));
  EXPECT_EQ(keys.ActionOf(Named("Space")), "");
  EXPECT_EQ(keys.ActionOf(Named("W")), "");
  // The new keys do what the shipped ones did; the pad's trigger still fires.
  int fires = 0, forwards = 0;
  for (const KeyBinding& b : keys.bindings().bindings) {
    fires += b.action == KeyBinding::Action::Input && b.name == "Fire";
    if (b.label == "Move forward") {
      EXPECT_EQ(b.action, KeyBinding::Action::Axis);
      EXPECT_EQ(b.value, 1);
      ++forwards;
    }
  }
  EXPECT_EQ(fires, 2);
  EXPECT_EQ(forwards, 2);
  EXPECT_FALSE(Logged("keys:")) << "a sound file is read without a word";
}

// What cannot be read keeps the shipped keys, is told naming the file and the entry, and the file
// is left alone; the rest of it is kept.
TEST_F(PlayerKeysTest, ADamagedFileIsToldAndTheShippedKeysStandInForWhatCannotBeRead) {
  struct Case {
    std::string text;
    const char* told;
    std::vector<std::string> jump;  // Jump's keys after reading; Crouch is always ["V"] unless
    bool crouchKept;                // the damage took it
  };
  const std::string crouch = R"("Crouch": ["V"])";
  const Case cases[] = {
      {"{\"keys\": {" + crouch + ", \"Jump\": ", "invalid JSON", {"Space"}, false},
      {"[1, 2]", "expected an object", {"Space"}, false},
      {"{\"keys\": {" + crouch + R"(, "Jump": "X"}})",
       "/keys/Jump: expected a list",
       {"Space"},
       true},
      {"{\"keys\": {" + crouch + R"(, "Jump": ["Nonesuch"]}})",
       "/keys/Jump: no keyboard or mouse key",
       {"Space"},
       true},
      {"{\"keys\": {" + crouch + R"(, "Jump": ["Pad a"]}})",
       "/keys/Jump: no keyboard or mouse key",
       {"Space"},
       true},
      {"{\"keys\": {" + crouch + R"(, "Jump": ["Wheel Up"]}})",
       "/keys/Jump: no keyboard or mouse key",
       {"Space"},
       true},
      {"{\"keys\": {" + crouch + R"(, "Jump": ["X", "X"]}})",
       "\"X\" is listed twice",
       {"Space"},
       true},
      {"{\"keys\": {" + crouch + R"(, "Fly": ["X"]}})", "/keys/Fly: no action", {"Space"}, true},
      {"{\"keys\": {" + crouch + R"(}, "theme": 1})", "/theme: expected only", {"Space"}, true},
      // Two actions on one key: both keep the shipped keys.
      {"{\"keys\": {" + crouch + R"(, "Jump": ["G"]}})",
       "\"Jump\" and \"Grenade\" would share a key",
       {"Space"},
       true},
      {"{\"keys\": {" + crouch + R"(, "Jump": ["V"]}})", "would share a key", {"Space"}, false},
  };
  for (const Case& c : cases) {
    Log::Clear();
    Write(c.text);
    PlayerKeys keys;
    keys.Use(shipped, file);
    EXPECT_TRUE(Logged("keys: " + file.string())) << c.text;
    EXPECT_TRUE(Logged(c.told)) << c.text;
    EXPECT_TRUE(Logged("the shipped keys stand in")) << c.text;
    EXPECT_EQ(KeysOf(keys, "Jump"), c.jump) << c.text;
    EXPECT_EQ(KeysOf(keys, "Crouch"), std::vector<std::string>{c.crouchKept ? "V" : "C"}) << c.text;
    EXPECT_EQ(Read(), c.text) << "the damaged file is left as it was";
  }
}

// The first change after a damaged read writes a sound file and keeps the damaged one beside it.
TEST_F(PlayerKeysTest, AChangeAfterADamagedReadSetsTheDamagedFileAside) {
  const std::string damaged = R"({"keys": {"Crouch": ["V"], "Jump": ["Nonesuch"]}})";
  Write(damaged);
  PlayerKeys keys;
  keys.Use(shipped, file);
  ASSERT_EQ(keys.Rebind("Reload", Named("T")), PlayerKeys::Change::Made);
  const std::vector<std::filesystem::path> aside = SetAside();
  ASSERT_EQ(aside.size(), 1u);
  std::stringstream kept;
  kept << std::ifstream(aside[0]).rdbuf();
  EXPECT_EQ(kept.str(), damaged);
  PlayerKeys next;
  next.Use(shipped, file);
  EXPECT_EQ(KeysOf(next, "Reload"), std::vector<std::string>{"T"});
  EXPECT_EQ(KeysOf(next, "Crouch"), std::vector<std::string>{"V"}) << "what was readable is kept";
  EXPECT_EQ(KeysOf(next, "Jump"), std::vector<std::string>{"Space"});
  ASSERT_EQ(next.Rebind("Reload", Named("Y")), PlayerKeys::Change::Made);
  EXPECT_EQ(SetAside().size(), 1u) << "a sound file is written over as it changes";
}

TEST_F(PlayerKeysTest, ANewKeyIsTheActionsUnlessAnotherActionHasIt) {
  PlayerKeys keys;
  keys.Use(shipped, file);
  const uint64_t before = keys.revision();
  std::string takenBy;
  EXPECT_EQ(keys.Rebind("Pause", Named("G"), &takenBy), PlayerKeys::Change::Taken);
  EXPECT_EQ(takenBy, "Grenade");
  EXPECT_EQ(keys.Rebind("Jump", Named("Up"), &takenBy), PlayerKeys::Change::Taken);
  EXPECT_EQ(takenBy, "Move forward") << "a second key of an action is its too";
  EXPECT_EQ(keys.Rebind("Jump", Named("F11"), &takenBy), PlayerKeys::Change::Taken);
  EXPECT_EQ(takenBy, "Fullscreen");
  EXPECT_EQ(keys.Rebind("Grenade", Named("Wheel Up"), &takenBy), PlayerKeys::Change::Taken);
  EXPECT_EQ(takenBy, "Next weapon");
  EXPECT_EQ(keys.Rebind("Jump", Named("Space")), PlayerKeys::Change::Unchanged);
  EXPECT_EQ(keys.Rebind("Jump", Named("Pad x")), PlayerKeys::Change::NotThatKey);
  EXPECT_EQ(keys.Rebind("Fly", Named("X")), PlayerKeys::Change::NoSuchAction);
  EXPECT_EQ(keys.revision(), before) << "nothing refused changes the keys";
  EXPECT_FALSE(std::filesystem::exists(file)) << "nor writes the file";

  EXPECT_EQ(keys.Rebind("Jump", Named("X")), PlayerKeys::Change::Made);
  EXPECT_GT(keys.revision(), before);
  EXPECT_EQ(keys.ActionOf(Named("X")), "Jump");
  EXPECT_EQ(keys.ActionOf(Named("Space")), "");
  // An action's own second key comes first, the first one second.
  EXPECT_EQ(keys.Rebind("Move forward", Named("Up")), PlayerKeys::Change::Made);
  EXPECT_EQ(KeysOf(keys, "Move forward"), (std::vector<std::string>{"Up", "W"}));
  // A wheel notch cannot hold a key down, but can take a weapon.
  ASSERT_EQ(keys.Rebind("Next weapon", Named("E")), PlayerKeys::Change::Made);
  EXPECT_EQ(keys.Rebind("Crouch", Named("Wheel Up")), PlayerKeys::Change::NotThatKey);
  EXPECT_EQ(keys.Rebind("Grenade", Named("Wheel Up")), PlayerKeys::Change::Made);

  // What the next launch reads is what the panel shows now.
  PlayerKeys next;
  next.Use(shipped, file);
  for (const char* action : {"Jump", "Move forward", "Next weapon", "Grenade", "Fire", "Pause"})
    EXPECT_EQ(KeysOf(next, action), KeysOf(keys, action)) << action;

  // Back to the shipped order: the file no longer names the action.
  EXPECT_EQ(keys.Rebind("Move forward", Named("W")), PlayerKeys::Change::Made);
  EXPECT_EQ(Read().find("Move forward"), std::string::npos) << Read();
  keys.ResetToShipped();
  PlayerKeys reset;
  reset.Use(shipped, file);
  EXPECT_EQ(KeysOf(reset, "Jump"), std::vector<std::string>{"Space"});
  EXPECT_EQ(KeysOf(reset, "Grenade"), std::vector<std::string>{"G"});
}

// A run without a file of its own changes its keys for as long as it lasts.
TEST_F(PlayerKeysTest, WithoutAFileTheChangesLastTheRun) {
  PlayerKeys keys;
  keys.Use(shipped);
  EXPECT_EQ(keys.Rebind("Jump", Named("X")), PlayerKeys::Change::Made);
  EXPECT_EQ(KeysOf(keys, "Jump"), std::vector<std::string>{"X"});
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// While the panel listens every key is its own: Escape and a controller's buttons cancel, lifts
// wait, and a wheel notch is heard only for an action it can do.
TEST_F(PlayerKeysTest, AListeningPanelHearsTheNextKeyBeforeAnyBinding) {
  PlayerKeys keys;
  keys.Use(shipped);
  EXPECT_FALSE(keys.Offer(Named("G"), true)) << "no one listens";
  keys.Listen("Crouch");
  EXPECT_TRUE(keys.Offer(Named("Mouse Left"), false));
  EXPECT_TRUE(keys.Offer(Named("Wheel Up"), true));
  EXPECT_FALSE(keys.TakeHeard()) << "still listening";
  EXPECT_TRUE(keys.Offer(Named("Escape"), true));
  std::optional<PlayerKeys::Heard> heard = keys.TakeHeard();
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->action, "Crouch");
  EXPECT_FALSE(heard->key);
  EXPECT_FALSE(keys.TakeHeard()) << "heard once";
  EXPECT_FALSE(keys.Offer(Named("Escape"), false)) << "the wait is over";
  keys.Listen("Crouch");
  EXPECT_TRUE(keys.Offer(Named("Pad a"), true));
  heard = keys.TakeHeard();
  ASSERT_TRUE(heard);
  EXPECT_FALSE(heard->key) << "a pad button cancels";

  keys.Listen("Next weapon");
  EXPECT_TRUE(keys.Offer(Named("Wheel Down"), true));
  heard = keys.TakeHeard();
  ASSERT_TRUE(heard && heard->key);
  EXPECT_EQ(KeyName(*heard->key), "Wheel Down");
  EXPECT_EQ(keys.listening(), "");
}

TEST(KeyNames, EveryNameReadsBackAndTheScreenShowsTheShortOnes) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {{"W", "W"},
                        {"Left Shift", "Left Shift"},
                        {"Escape", "Esc"},
                        {"Return", "Enter"},
                        {"Keypad Enter", "Enter"},
                        {"Space", "Space"},
                        {"Mouse Left", "LMB"},
                        {"Mouse Right", "RMB"},
                        {"Mouse Middle", "MMB"},
                        {"Mouse Back", "Mouse 4"},
                        {"Wheel Up", "Wheel Up"},
                        {"Pad a", "Pad a"},
                        {"Pad RightTrigger", "Pad RightTrigger"}};
  for (const Case& c : cases) {
    const KeyTrigger t = Named(c.name);
    EXPECT_EQ(KeyName(t), c.name);
    EXPECT_EQ(ShownKeyName(t), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace outbreak
