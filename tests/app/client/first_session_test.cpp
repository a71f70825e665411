// A new player's first sessions in the window, by real device events pushed into SDL's queue (no
// driver commands): the consent panel into level 0, played to its end by keys and mouse, and on
// into level 1 from its result; then, in a later launch with the first levels behind the player,
// the menu, the name dialog, the level list, level 2 started and left through the pause screen,
// a gun bought and equipped on the weapon screen, and back to the menu and into the shop by the
// keys alone. The hands read the world to choose their
// keys as a player reads the picture (where the arrow points, which zombie is in the sights), but
// every action is an SDL event. Every step checks the scene and the panel shown, and saves a
// screenshot into the test's build folder (first_session_*.png).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/client/game_client.h"
#include "tests/app/client/shipped_tables.h"
#include "bot/foe_sight.h"
#include "bot/route.h"
#include "frontend/character_selection.h"
#include "frontend/level_select.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "levelplay/map_effect.h"
#include "levelplay/point_arrow.h"
#include "levelplay/text_typer.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/kit/third_person_input.h"
#include "platform/services/screen_settings.h"
#include "platform/session/game_session.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "profile/prefs_keys.h"
#include "scripting/checkpoint_manager.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;
constexpr float kFrame = 1.0f / 60.0f;

class FirstSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shipped.Load(kAssets)) << shipped.error;
    SceneFiles::Install(kAssets);
  }

  // A session of the game in the window, on the test's profile.
  void Launch(const std::string& scene) {
    client.reset();
    session.reset();
    client = std::make_unique<GameClient>(shipped.looks, shipped.theme, shipped.keys);
    std::string error;
    ASSERT_TRUE(client->Open(&error)) << "no window: " << error;
    session = std::make_unique<GameSession>(LaunchOptions{&profile, 1});
    client->Attach(*session);
    // What the game gives software GL at its first start, as the window test draws: shadows, no
    // multisampling.
    ScreenSettings::SetQualityLevel(2, true);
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
  // The mouse let go of the game for a moment (Left Alt held, as the key map has it) to click a
  // widget of the screen, as a player does with a dialog in the middle of a level.
  void ClickFreed(const SceneObject* widget, const char* what) {
    Key(SDLK_LALT, true);
    Frames(1);
    Click(widget, what);
    Key(SDLK_LALT, false);
    Frames(1);
  }
  // The key held or let go, told only of a change.
  void Hold(SDL_Keycode key, bool down) {
    bool& held = keysHeld[key];
    if (held == down) return;
    held = down;
    Key(key, down);
  }
  // The aiming mouse's left button: the trigger.
  void HoldTrigger(bool down) {
    if (triggerHeld == down) return;
    triggerHeld = down;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    Push(e);
  }
  void LetGoOfEverything() {
    for (auto& [key, held] : keysHeld)
      if (held) Key(key, held = false);
    HoldTrigger(false);
  }
  // The camera swung towards a yaw and pitch by the mouse, at a hand's pace; how far off it was.
  float Look(float yaw, float pitch, float seconds) {
    const ThirdPersonInput* input = ThirdPersonInput::Controlled(engine());
    if (!input) return 180;
    const float dyaw = std::remainder(yaw - input->CameraAngle, 360.0f);
    const float dpitch = pitch - input->CameraPitch;
    const float most = 300 * seconds;  // degrees this frame
    const float perPixel = shipped.keys.mouseDegreesPerPixel;
    SDL_Event look{};
    look.type = SDL_MOUSEMOTION;
    look.motion.xrel = static_cast<Sint32>(std::lround(std::clamp(dyaw, -most, most) / perPixel));
    look.motion.yrel = static_cast<Sint32>(std::lround(-std::clamp(dpitch, -most, most) / perPixel));
    if (look.motion.xrel != 0 || look.motion.yrel != 0) Push(look);
    return std::max(std::abs(dyaw), std::abs(dpitch));
  }
  // W, A, S and D for a walk in the world, read in the camera's frame.
  void Walk(Vec3 walk) {
    const ThirdPersonInput* input = ThirdPersonInput::Controlled(engine());
    const float yaw = glm::radians(input ? input->CameraAngle : 0.0f);
    const float forward = glm::dot(walk, Vec3(std::sin(yaw), 0, std::cos(yaw)));
    const float right = glm::dot(walk, Vec3(std::cos(yaw), 0, -std::sin(yaw)));
    Hold(SDLK_w, forward > 0.38f);
    Hold(SDLK_s, forward < -0.38f);
    Hold(SDLK_d, right > 0.38f);
    Hold(SDLK_a, right < -0.38f);
  }

  // Level 0 played to its end: the hint's key when a lesson asks for one, the dialogs read and
  // closed, the nearest zombie in the sights shot, else the way the arrow or the next checkpoint
  // lies walked over the navigation mesh. False when the level does not end in `seconds`.
  bool PlayLevelToItsEnd(double seconds) {
    using G = GameStateManager;
    const float dt = 1.0f / 30.0f;
    Route route;
    double dialogSince = -1, hintSince = -1, standingSince = -1, seenFoeAt = 0;
    Vec3 lastFeet(0.0f);
    double lastMovedAt = 0;
    for (double t = 0; t < seconds; t += dt) {
      GameStateManager* gsm = GameStateManager::instance;
      if (!gsm) return false;
      if (Shown(gsm->First_levelCompletedScreen) || Shown(gsm->levelCompletedScreen)) {
        LetGoOfEverything();
        return true;
      }
      SceneObject* player = gsm->currentPlayer.get();
      auto* motor = player ? player->GetComponent<CharacterMotor>() : nullptr;
      const bool controlsShown = Shown(gsm->GameControlPanal);
      // A dialog is read, then closed with its button.
      if (gsm->infoDialoge && gsm->infoDialoge->object().activeInHierarchy()) {
        SceneObject& dialog = gsm->infoDialoge->object();
        const TextTyper* typer = dialog.GetComponentInChildren<TextTyper>();
        if (dialogSince < 0) dialogSince = t;
        SceneObject* menu = gsm->infoDialoge->infoDialogeMenu.get();
        if (!(typer && typer->isActiveAndEnabled()) && t - dialogSince > 1 && menu &&
            menu->activeInHierarchy()) {
          LetGoOfEverything();
          ClickFreed(ButtonIn(menu), "the dialog's button");
          dialogSince = -1;
        }
      } else {
        dialogSince = -1;
      }
      // A lesson's hint names the key to press.
      const std::pair<Ref<SceneObject> G::*, SDL_Keycode> hints[] = {
          {&G::AxeSelect, SDLK_1}, {&G::RevolverTutorial, SDLK_2}, {&G::RifleTutorial, SDLK_3},
          {&G::GrenadeTutorial, SDLK_g}};
      bool hinted = false;
      for (const auto& [hint, key] : hints)
        if (Shown(gsm->*hint)) {
          hinted = true;
          if (hintSince < 0) hintSince = t;
          if (t - hintSince > 0.5) {
            Key(key, true);
            Frames(1);
            Key(key, false);
            hintSince = -1;
          }
        }
      if (!hinted) hintSince = -1;
      if (!player || !motor || !motor->isAlive || !controlsShown) {
        LetGoOfEverything();
        client->PlayFrame(dt);
        continue;
      }
      const ThirdPersonInput* input = ThirdPersonInput::Controlled(engine());
      const Vec3 feet = player->transform.position();
      // The fight: the nearest zombie the camera shows.
      View view;
      view.yaw = input ? input->CameraAngle : 0;
      view.halfAngle = 60;
      view.feelRadius = 2;
      CharacterInventory* inventory = motor->inventory();
      const Gun* gun = inventory ? inventory->GunInSlot(motor->EquippedSlot) : nullptr;
      const Vec3 eye = gun ? gun->transform().position() : feet + Vec3(0, 1.4f, 0);
      std::optional<FoeInSight> foe = NearestFoeInSight(*player, eye, 30, view);
      if (foe) {
        seenFoeAt = t;
        const Vec3 line = foe->aimPoint - eye;
        const float off = Look(glm::degrees(std::atan2(line.x, line.z)),
                               glm::degrees(std::atan2(line.y, glm::length(Vec3(line.x, 0, line.z)))),
                               dt);
        HoldTrigger(off < 4);
        Walk(Vec3(0.0f));
      } else {
        HoldTrigger(false);
        // The way: where the arrow points, else the chain's current checkpoint; held up on it
        // with nothing in sight, the nearest zombie, else the next checkpoint.
        std::optional<Vec3> goal;
        CheckpointManager* chain = CheckpointManager::instance;
        const PointArrow* arrow = PointArrow::instance;
        if (arrow && arrow->isActiveAndEnabled() && Shown(arrow->ArrowCanvas) &&
            Shown(arrow->Destination))
          goal = arrow->Destination->transform.position();
        if (chain && chain->currentCheckpoint >= 0 &&
            static_cast<size_t>(chain->currentCheckpoint) < chain->checkpoints.size()) {
          const size_t at = static_cast<size_t>(chain->currentCheckpoint);
          if (!goal && chain->checkpoints[at]) goal = chain->checkpoints[at]->transform.position();
          if (goal && GroundDistance(*goal, feet) < 2.5f) {
            if (standingSince < 0) standingSince = t;
          } else {
            standingSince = -1;
          }
          if (standingSince >= 0 && t - standingSince > 4 && t - seenFoeAt > 4) {
            if (std::optional<FoeInSight> quarry = NearestFoe(*player, 1e6f))
              goal = quarry->foe->transform.position();
            else if (at + 1 < chain->checkpoints.size() && chain->checkpoints[at + 1])
              goal = chain->checkpoints[at + 1]->transform.position();
          }
        } else if (std::optional<FoeInSight> quarry = NearestFoe(*player, 1e6f)) {
          goal = quarry->foe->transform.position();
        }
        Vec3 walk(0.0f);
        if (goal) walk = route.Heading(feet, *goal, t);
        if (glm::length(walk) > 0) {
          Look(glm::degrees(std::atan2(walk.x, walk.z)), 0, dt);
        } else {
          Look((input ? input->CameraAngle : 0) + 90 * dt, 0, dt);  // looks about
        }
        Walk(walk);
      }
      if (GroundDistance(feet, lastFeet) > 0.5f) {
        lastFeet = feet;
        lastMovedAt = t;
      } else if (t - lastMovedAt > 2 && !foe) {
        route.Stuck(t);
        lastMovedAt = t;
      }
      client->PlayFrame(dt);
    }
    LetGoOfEverything();
    return false;
  }

  void Shot(const std::string& step) {
    std::string error;
    EXPECT_TRUE(client->Screenshot("first_session_" + step + ".png", &error)) << error;
  }
  bool Shown(const char* path) {
    const SceneObject* o = engine().FindPath(path);
    return o && o->activeInHierarchy();
  }
  static bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
  static const SceneObject* ButtonIn(const SceneObject* o) {
    if (!o) return nullptr;
    if (o->GetComponent<Button>()) return o;
    for (const auto& child : o->children())
      if (const SceneObject* found = ButtonIn(child.get())) return found;
    return nullptr;
  }

  ShippedTables shipped;
  MemoryStore profile;
  std::map<SDL_Keycode, bool> keysHeld;
  bool triggerHeld = false;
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

  // The rest of the level, by keys and mouse, to its end.
  ASSERT_TRUE(PlayLevelToItsEnd(240)) << "level 0 did not end; the tutorial stood at "
                                      << Prefs::GetInt(keys::IsTutorial);
  Shot("3a_level0_won");
  // The first level's result offers the next level and no way to the menu: on into level 1.
  ASSERT_TRUE(FramesUntil([&] { return Shown("/LevelPlay/Canvas/levelCompletedScreen"); }, 10));
  Frames(30);
  Shot("3b_level0_paid");
  EXPECT_FALSE(Shown("/LevelPlay/Canvas/levelCompletedScreen/mianmenuButton"));
  Click(ButtonIn(engine().FindPath("/LevelPlay/Canvas/levelCompletedScreen/nextButtonm")),
        "the result screen's next button");
  ASSERT_TRUE(FramesUntil([&] { return Shown("/Levels/Level1"); }, 15)) << engine().sceneName();
  Frames(30);
  Shot("3c_level1");
  // Level 1 keeps the pause button hidden (its lesson lays out the controls so), and only its
  // end leads to the menu.
  EXPECT_FALSE(Shown("/LevelPlay/Canvas/TopBar/PauseButton"));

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

  // M slides the map away and back: the key reaches whichever of the map's buttons shows.
  const MapEffect* map = engine().FindComponent<MapEffect>();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->Isopened);
  Key(SDLK_m, true);
  Key(SDLK_m, false);
  Frames(2);
  EXPECT_FALSE(map->Isopened);
  ASSERT_TRUE(FramesUntil([&] { return Shown(map->MapButtonObject); }, 2));
  Key(SDLK_m, true);
  Key(SDLK_m, false);
  Frames(2);
  EXPECT_TRUE(map->Isopened);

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

  // By keys alone: the first Tab shows the focus, Tab walks the weapon screen to its Back button
  // and Return takes the player back to the menu, where the focus starts on Play; the arrows
  // reach the shop and Return opens it. A move of the mouse hides the focus again.
  auto tap = [&](SDL_Keycode key) {
    Key(key, true);
    Key(key, false);
    Frames(1);
  };
  const SceneObject* back = engine().FindPath("/Canvas/GunSelectionPanal/BackButton");
  ASSERT_NE(back, nullptr);
  for (int i = 0; i < 80 && session->input().focused() != back; ++i) tap(SDLK_TAB);
  ASSERT_EQ(session->input().focused(), back);
  Shot("11_keys_back");
  tap(SDLK_RETURN);
  Frames(1);
  ASSERT_TRUE(Shown("/Canvas/MainMenuPanal"));
  ASSERT_FALSE(Shown("/Canvas/GunSelectionPanal"));
  const SceneObject* focused = session->input().focused();
  EXPECT_EQ(focused, engine().FindPath("/Canvas/MainMenuPanal/MissionButton"))
      << (focused ? focused->Path() : "nothing");
  tap(SDLK_LEFT);
  for (int i = 0; i < 3; ++i) tap(SDLK_DOWN);
  Shot("12_keys_shop");
  ASSERT_EQ(session->input().focused(), engine().FindPath("/Canvas/MainMenuPanal/ShopButton"));
  tap(SDLK_RETURN);
  ASSERT_TRUE(Shown("/Canvas/ShopPanal"));
  SDL_Event moved{};
  moved.type = SDL_MOUSEMOTION;
  moved.motion.x = 200;
  moved.motion.y = 200;
  moved.motion.xrel = 4;
  Push(moved);
  Frames(1);
  EXPECT_EQ(session->input().focused(), nullptr);
}

}  // namespace
}  // namespace outbreak
