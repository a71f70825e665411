// The keys panel in the window, by real device events: the left click that asks for a key is
// not heard as the key, a mouse button is heard while the mouse still points at the menu, a
// button another action has is refused, and a keyboard key becomes the action's.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "app/client/game_client.h"
#include "tests/app/client/shipped_tables.h"
#include "app/client/materials.h"
#include "app/client/theme.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_file.h"
#include "platform/input/player_keys.h"
#include "platform/session/game_session.h"
#include "platform/store/memory_store.h"
#include "platform/ui/text.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;

class KeysWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(shipped.Load(kAssets)) << shipped.error;
    SceneFiles::Install(kAssets);
    // A player past the first levels and the menu's lessons.
    for (std::string_view key : {keys::FirstRun, keys::IsGDPRSet, keys::IsPlayerNameSet})
      profile.Write(key, int32_t{3});
    profile.Write(keys::CurrentLevelOfStoryOne, int32_t{3});
    profile.Write(keys::MenuTutorial, int32_t{1});
    client = std::make_unique<GameClient>(shipped.looks, shipped.theme, shipped.keys);
    ASSERT_TRUE(client->Open(&error)) << "no window: " << error;
    session = std::make_unique<GameSession>(LaunchOptions{&profile, 1});
    client->Attach(*session);
    session->engine().LoadScene("Menus");
    Frames(30);
  }
  void TearDown() override {
    if (client) client->Detach();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) client->PlayFrame(1.0f / 60.0f);
  }
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Mouse(Uint8 button, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = button;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
      Push(e);
    }
  }
  void Click(const std::string& path) {
    const SceneObject* widget = session->engine().FindPath(path);
    ASSERT_NE(widget, nullptr) << path;
    const Reach reach = client->layout().ReachOf(*widget);
    ASSERT_TRUE(reach.reachable()) << path << " " << client->layout().Describe(reach);
    Mouse(SDL_BUTTON_LEFT, static_cast<int>(reach.point.x), static_cast<int>(reach.point.y));
    Frames(2);
  }
  std::string TextAt(const std::string& path) {
    const SceneObject* o = session->engine().FindPath(path);
    const Text* text = o ? o->GetComponent<Text>() : nullptr;
    return text ? text->text : "(no text at " + path + ")";
  }

  static constexpr const char* kPanel = "/Canvas/SettingsPanal/KeysPanal";
  ShippedTables shipped;
  MemoryStore profile;
  std::unique_ptr<GameClient> client;
  std::unique_ptr<GameSession> session;
};

TEST_F(KeysWindowTest, TheNextMouseButtonOrKeyBecomesTheActionsKey) {
  Click("/Canvas/TopBar/SettingsButton");
  Click("/Canvas/SettingsPanal/KeysButton");
  const std::string panel = kPanel;
  ASSERT_EQ(TextAt(panel + "/Left/Jump/Key/Caption"), "Space");

  // The click's own lift is not the key.
  Click(panel + "/Left/Jump/Key");
  EXPECT_EQ(session->input().keys().listening(), "Jump");
  EXPECT_EQ(TextAt(panel + "/Left/Jump/Key/Caption"), "Press a key…");
  // The middle button, pressed anywhere, is heard.
  Mouse(SDL_BUTTON_MIDDLE, 10, 10);
  Frames(2);
  EXPECT_EQ(TextAt(panel + "/Left/Jump/Key/Caption"), "MMB");

  // The right button aims.
  Click(panel + "/Left/Fire/Key");
  Mouse(SDL_BUTTON_RIGHT, 10, 10);
  Frames(2);
  EXPECT_EQ(TextAt(panel + "/Message"), "RMB is already the key for Aim.");
  EXPECT_EQ(TextAt(panel + "/Left/Fire/Key/Caption"), "LMB");

  // A key of the keyboard, and the panel still answers the mouse afterwards.
  Click(panel + "/Left/Crouch/Key");
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_LCTRL;
    Push(e);
  }
  Frames(2);
  EXPECT_EQ(TextAt(panel + "/Left/Crouch/Key/Caption"), "Left Ctrl");
  EXPECT_EQ(session->input().keys().listening(), "");
  Click(panel + "/BackButton");
  EXPECT_FALSE(session->engine().FindPath(panel)->activeInHierarchy());
}

}  // namespace
}  // namespace outbreak
