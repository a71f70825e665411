// A new player's first sessions in the window, by real device events pushed into SDL's queue (no
// driver commands): the consent panel into level 0, its first lessons by mouse and keys; then,
// with the first levels behind them, the menu, the name dialog, the level list, level 2 started
// and left through the pause screen, and a gun bought and equipped on the weapon screen. Every step
// checks the scene and the panel shown, and saves a screenshot into the test's build folder
// (first_session_*.png).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

#include "app/client/game_client.h"
#include "frontend/character_selection.h"
#include "frontend/level_select.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/session/game_session.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;
constexpr float kFrame = 1.0f / 60.0f;

class FirstSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(looks.Load(kAssets / "config" / "materials.json", &error)) << error;
    ASSERT_TRUE(theme.Load(kAssets / "config" / "theme.json", &error)) << error;
    ASSERT_TRUE(keys.Load(kAssets / "config" / "keys.json", &error)) << error;
    SceneFiles::Install(kAssets);
  }

  // A session of the game in the window, on the test's profile.
  void Launch(const std::string& scene) {
    client.reset();
    session.reset();
    client = std::make_unique<GameClient>(looks, theme, keys);
    std::string error;
    ASSERT_TRUE(client->Open(&error)) << "no window: " << error;
    session = std::make_unique<GameSession>(LaunchOptions{&profile, 1});
    client->Attach(*session);
    session->engine().LoadScene(scene);
    Frames(3);
  }
  void TearDown() override {
    if (client) client->Detach();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) client->PlayFrame(kFrame);
  }
  template <class Fn>
  bool FramesUntil(Fn&& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  Engine& engine() { return session->engine(); }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    Push(e);
  }
  // The left button pressed and let go where the window shows the widget.
  void Click(const SceneObject* widget, const char* what) {
    ASSERT_NE(widget, nullptr) << what;
    const Reach reach = client->layout().ReachOf(*widget);
    ASSERT_TRUE(reach.reachable())
        << what << " " << widget->Path() << " " << client->layout().Describe(reach);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(reach.point.x);
      e.button.y = static_cast<Sint32>(reach.point.y);
      Push(e);
    }
    Frames(2);
  }
  void Shot(const std::string& step) {
    std::string error;
    EXPECT_TRUE(client->Screenshot("first_session_" + step + ".png", &error)) << error;
  }
  bool Shown(const char* path) {
    const SceneObject* o = engine().FindPath(path);
    return o && o->activeInHierarchy();
  }
  static const SceneObject* ButtonIn(const SceneObject* o) {
    if (!o) return nullptr;
    if (o->GetComponent<Button>()) return o;
    for (const auto& child : o->children())
      if (const SceneObject* found = ButtonIn(child.get())) return found;
    return nullptr;
  }

  MaterialTable looks;
  Theme theme;
  KeyBindings keys;
  MemoryStore profile;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<GameClient> client;
};

TEST_F(FirstSessionTest, ANewPlayerFindsTheWayByMouseAndKeys) {
  // The first launch: the consent panel, then straight into level 0.
  Launch("Splash");
  ASSERT_EQ(engine().sceneName(), "Splash");
  ASSERT_TRUE(Shown("/Canvas/GDPRPanel"));
  Shot("1_consent");
  Click(engine().FindPath("/Canvas/GDPRPanel/SeeLessReleventAds"), "the consent button");
  ASSERT_TRUE(FramesUntil([&] { return engine().sceneName() == "GamePlay"; }, 10))
      << engine().sceneName();
  Frames(5);
  ASSERT_TRUE(Shown("/Levels/Level0"));
  ASSERT_TRUE(Shown("/LevelPlay/Canvas/GameControlPanal"));
  Shot("2_level0");

  // Its first lessons: look about with the mouse, then walk with W.
  ASSERT_EQ(Prefs::GetInt(keys::IsTutorial), 0);
  for (int i = 0; i < 12; ++i) {
    SDL_Event look{};
    look.type = SDL_MOUSEMOTION;
    look.motion.xrel = 60;
    Push(look);
    Frames(1);
  }
  EXPECT_EQ(Prefs::GetInt(keys::IsTutorial), 1) << "the camera was turned";
  Frames(150);
  Key(SDLK_w, true);
  Frames(90);
  Key(SDLK_w, false);
  Frames(2);
  EXPECT_EQ(Prefs::GetInt(keys::IsTutorial), 2) << "the player walked";
  ASSERT_TRUE(Shown("/LevelPlay/Canvas/GameControlPanal/JoyStickButton"));
  Shot("3_lessons");

  // A later launch, with the first two levels behind the player (the splash sends a player to
  // the front end once two levels are done): the menu, the level list, level 2 - the first level
  // with a pause button (levels 0 and 1 keep it hidden).
  profile.Write(keys::CurrentLevelOfStoryOne, int32_t{2});
  profile.Write(keys::myCurrentlevel, int32_t{2});
  profile.Write(keys::IsTutorial, int32_t{7});
  profile.Write(keys::CurrentSelectedLevel, int32_t{1});
  Launch("Splash");
  ASSERT_TRUE(FramesUntil([&] { return engine().sceneName() == "Menus"; }, 10))
      << engine().sceneName();
  Frames(5);
  ASSERT_TRUE(Shown("/Canvas/MainMenuPanal"));
  Shot("4_menu");
  // The menu's tutorial points at Play, and the rest of the menu answers the mouse all the same.
  Click(engine().FindPath("/Canvas/MainMenuPanal/ShopButton"), "Shop");
  ASSERT_TRUE(Shown("/Canvas/ShopPanal"));
  Click(engine().FindPath("/Canvas/ShopPanal/BackButton"), "the shop's Back");
  ASSERT_TRUE(Shown("/Canvas/MainMenuPanal"));
  Click(engine().FindPath("/Canvas/MainMenuPanal/MissionButton"), "Play");
  ASSERT_TRUE(Shown("/Canvas/LevelPanal"));
  // Asked for a name first: typed into the field, then OK.
  ASSERT_TRUE(Shown("/Canvas/NameDialouge"));
  ASSERT_TRUE(FramesUntil([&] { return Shown("/Canvas/NameDialouge/Box/OkButton"); }, 4));
  Click(engine().FindPath("/Canvas/NameDialouge/Box/NameInput"), "the name field");
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "Zoë");
  Push(typed);
  Key(SDLK_RETURN, true);
  Key(SDLK_RETURN, false);
  Frames(2);
  Shot("5_name");
  Click(engine().FindPath("/Canvas/NameDialouge/Box/OkButton"), "the name's OK");
  EXPECT_EQ(profile.GetString("PlayerName"), "Zoë");
  ASSERT_FALSE(Shown("/Canvas/NameDialouge"));
  LevelSelect* list = engine().FindComponent<LevelSelect>();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->storyLevel_One.size(), 3u);
  Click(ButtonIn(list->storyLevel_One[2].get()), "level 2");
  Shot("6_level_list");
  Click(list->Playbutton.get(), "the level list's Play");
  ASSERT_TRUE(FramesUntil([&] { return engine().sceneName() == "StoryOne_Levels"; }, 10))
      << engine().sceneName();
  Frames(5);
  ASSERT_TRUE(Shown("/Levels/Level2"));
  Shot("7_level2");

  // Left through the pause screen: Escape pauses, the mouse is free again and picks the menu.
  Key(SDLK_ESCAPE, true);
  Key(SDLK_ESCAPE, false);
  Frames(2);
  ASSERT_TRUE(Shown("/LevelPlay/Canvas/gamePauseScreen"));
  Shot("8_paused");
  Click(engine().FindPath("/LevelPlay/Canvas/gamePauseScreen/MainMenuButton"),
        "the pause screen's menu button");
  ASSERT_TRUE(FramesUntil([&] { return engine().sceneName() == "Menus"; }, 10))
      << engine().sceneName();
  Frames(5);

  // The weapon screen: a gun bought and equipped.
  profile.Write(keys::Cash, int32_t{2500});
  Click(engine().FindPath("/Canvas/MainMenuPanal/WeaponsButton"), "Weapons");
  ASSERT_TRUE(Shown("/Canvas/GunSelectionPanal"));
  Shot("9_weapons");
  CharacterSelection* weapons = engine().FindComponent<CharacterSelection>();
  ASSERT_NE(weapons, nullptr);
  Click(engine().FindPath("/Canvas/GunSelectionPanal/FamilyButtons/FamilyButton1"), "a gun family");
  Click(engine().FindPath("/Canvas/GunSelectionPanal/Families/Family1/Tile4"), "a gun");
  Click(weapons->purchaseCharacterButton.get(), "Buy");
  EXPECT_EQ(profile.GetInt("UnlockGun4"), 3);
  Click(engine().FindPath("/Canvas/infoDialoge/infoDialogeMenu/CloseButton"),
        "the dialog's button");
  Click(weapons->selectCharacterButton.get(), "Equip");
  Shot("10_equipped");
  EXPECT_EQ(profile.GetInt("optionalGunPrimary") + profile.GetInt("optionalGunSecondary") > 0,
            true);
}

}  // namespace
}  // namespace outbreak
