// The client in a real window (Xvfb with Mesa's software GL in the test run): a scenario plays
// the arena fight and a level, and their screenshots must show the world and the HUD.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include <SDL2/SDL.h>

#include "app/client/client_run.h"
#include "app/client/game_client.h"
#include "tests/app/client/shipped_tables.h"
#include "app/client/sound_output.h"
#include "app/client/theme.h"
#include "app/headless/script_runner.h"
#include "app/program/headless_mode.h"
#include "app/program/replay_mode.h"
#include "bot/run_bot.h"
#include "levelplay/enemy_display_manager.h"
#include "platform/effects/highlighter_controller.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_motor.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/services/application.h"
#include "platform/services/screen_settings.h"
#include "platform/services/web_links.h"
#include "platform/session/game_session.h"
#include "platform/ui/image.h"
#include "platform/ui/map_view.h"
#include "platform/ui/model_turntable.h"
#include "platform/ui/wheel_dial.h"
#include "tests/testing/wait_for.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;
const std::filesystem::path kScript = std::filesystem::path(OUTBREAK_TEST_FOLDER) / "window_fight.scn";

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool Load(const std::filesystem::path& file) {
    int channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return true;
  }
  const uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
  // Distinct colours on a coarse grid: a blank or single-colour frame has one or two.
  size_t Colours() const {
    std::set<uint32_t> seen;
    for (int y = 0; y < height; y += 8)
      for (int x = 0; x < width; x += 8) {
        const uint8_t* p = At(x, y);
        seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
      }
    return seen.size();
  }
};

// A player past the first run and the menu's tutorial.
constexpr const char* kPastFirstRun =
    "profile.int FirstRun 3\nprofile.int IsGDPRSet 3\nprofile.int IsPlayerNameSet 3\nprofile.int MenuTutorial 1\n";

// The shipped game in a window in its shipped looks, brought to a screen by a script as a player
// gets there.
struct ShippedMenus {
  ShippedTables shipped;
  std::unique_ptr<GameClient> client;
  std::unique_ptr<GameSession> game;

  ~ShippedMenus() {
    if (client && game) client->Detach();
  }
  testing::AssertionResult Open(const std::string& script, const char* file) {
    if (!shipped.Load(kAssets)) return testing::AssertionFailure() << shipped.error;
    client = std::make_unique<GameClient>(shipped.looks, shipped.theme, KeyBindings{});
    std::string error;
    if (!client->Open(&error)) return testing::AssertionFailure() << "no window: " << error;
    SceneFiles::Install(kAssets);
    game = std::make_unique<GameSession>();
    client->Attach(*game);
    std::stringstream out, err;
    if (RunScript(script, file, *game, ScriptSettings{}, out, err) != kScriptPassed)
      return testing::AssertionFailure() << err.str();
    return testing::AssertionSuccess();
  }
  SceneObject* Find(const char* path) const { return game->launch().engine().FindPath(path); }
};

TEST(WindowTest, TheArenaFightAndALevelsHudReachTheScreen) {
  ShippedTables shipped;
  ASSERT_TRUE(shipped.Load(kAssets)) << shipped.error;
  const Theme& theme = shipped.theme;
  std::string error;
  GameClient client(shipped.looks, theme, shipped.keys);
  ASSERT_TRUE(client.Open(&error)) << "no window: " << error;

  std::ifstream in(kScript);
  std::stringstream text;
  text << in.rdbuf();
  SceneFiles::Install(kAssets);
  GameSession game;
  Launch& launch = game.launch();
  client.Attach(game);
  // What software GL is given at its first start: shadows, no multisampling.
  ScreenSettings::SetQualityLevel(2, true);
  std::stringstream out, err;
  ASSERT_EQ(RunScript(text.str(), kScript, game, ScriptSettings{}, out, err), kScriptPassed)
      << err.str();
  ScreenRect health;
  const SceneObject* fill = launch.engine().FindPath("/LevelPlay/Canvas/Status/PMode/PModeHealth/Fill");
  ASSERT_TRUE(fill);
  ASSERT_TRUE(client.layout().RectOf(*fill, &health));
  // The developer overlay draws its window over the top left of the frame.
  client.ToggleOverlay();
  ASSERT_TRUE(client.Screenshot("overlay.png", &error)) << error;
  client.Detach();

  Picture arena, story, level, overlay;
  ASSERT_TRUE(arena.Load("arena_fight.png"));
  ASSERT_TRUE(story.Load("story_fight.png"));
  EXPECT_GT(story.Colours(), 40u) << "the story level's fight is blank";
  ASSERT_TRUE(level.Load("level_hud.png"));
  ASSERT_TRUE(overlay.Load("overlay.png"));
  EXPECT_EQ(arena.width, Window::kDefaultWidth);
  EXPECT_EQ(arena.height, Window::kDefaultHeight);
  EXPECT_GT(arena.Colours(), 8u) << "the arena frame is blank";
  EXPECT_GT(level.Colours(), 8u) << "the level frame is blank";

  // The player's health bar is full and drawn in its fill's own colour, where it was laid out.
  const Color expected = theme.ImageColor("BarFill", fill->GetComponent<Image>()->color);
  const uint8_t* p = level.At(static_cast<int>(health.x + health.w / 2), static_cast<int>(health.y + health.h / 2));
  EXPECT_NEAR(p[0], expected.r * 255, 2);
  EXPECT_NEAR(p[1], expected.g * 255, 2);
  EXPECT_NEAR(p[2], expected.b * 255, 2);
  int changed = 0;
  for (int y = 0; y < 300; y += 4)
    for (int x = 0; x < 300; x += 4) changed += std::memcmp(overlay.At(x, y), level.At(x, y), 3) != 0;
  EXPECT_GT(changed, 1000) << "the overlay does not show";
}

// The arena with the level's HUD laid over it, as a scene of its own.
void AddArenaWithHud() {
  SceneRegistry::Add(
      "ArenaWithHud", [](std::string_view, Engine& engine, SceneObject& stage, std::string* error) {
        std::ifstream in(kAssets / "scenes" / "Arena.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::ordered_json scene = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        if (scene.is_discarded()) return *error = "Arena.json does not parse", false;
        scene["objects"].push_back({{"template", "LevelPlay"}});
        std::vector<AssetProblem> problems;
        if (SceneFiles::BuildFromText(scene.dump(), "ArenaWithHud", kAssets / "templates", engine,
                                      stage, problems))
          return true;
        *error = problems.empty() ? "does not load" : problems[0].ToString();
        return false;
      });
}

// Zombies in view carry their health bars over their heads where the interface draws them: the
// HUD's placement (the screen point over the character) is where the window lays the bar out.
TEST(WindowTest, EnemyBarsHangOverTheirZombiesOnScreen) {
  ShippedTables shipped;
  ASSERT_TRUE(shipped.Load(kAssets)) << shipped.error;
  GameClient client(shipped.looks, shipped.theme, KeyBindings{});
  std::string error;
  ASSERT_TRUE(client.Open(&error)) << "no window: " << error;
  SceneFiles::Install(kAssets);
  AddArenaWithHud();
  GameSession game;
  Launch& launch = game.launch();
  client.Attach(game);
  launch.engine().LoadScene("ArenaWithHud");
  launch.Frames(90);
  ASSERT_TRUE(client.Screenshot("arena_markers.png", &error)) << error;
  client.Detach();

  Engine& engine = launch.engine();
  const auto* markers = engine.FindComponent<EnemyDisplayManager>();
  ASSERT_TRUE(markers);
  const SceneObject* rig = engine.FindWithTag("MainCamera");
  ASSERT_TRUE(rig);
  const Camera* camera = rig->GetComponentInChildren<Camera>();
  ASSERT_TRUE(camera);
  const float W = static_cast<float>(Camera::ScreenWidth()),
              H = static_cast<float>(Camera::ScreenHeight());
  EXPECT_EQ(W, Window::kDefaultWidth);
  int bars = 0;
  for (const Actor* actor : Actor::Living()) {
    const SceneObject* bar = markers->BarOf(actor->object());
    if (!bar) continue;
    ScreenRect drawn;
    ASSERT_TRUE(client.layout().RectOf(*bar, &drawn)) << actor->object().name;
    const Vec3 feet = camera->WorldToScreenPoint(actor->object().transform.position());
    // The window counts rows from the top, the camera from the bottom.
    EXPECT_NEAR(drawn.x + drawn.w / 2, feet.x + markers->Offset.x * H, 1.5f)
        << actor->object().name;
    EXPECT_NEAR(drawn.y + drawn.h / 2, H - (feet.y + markers->Offset.y * H), 1.5f)
        << actor->object().name;
    ++bars;
  }
  EXPECT_GT(bars, 0) << "no zombie in view";
}

// Where two pictures of the same moment differ: the pixels one object covers.
struct Extent {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
Extent Difference(const Picture& a, const Picture& b) {
  Extent e;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const uint8_t *p = a.At(x, y), *q = b.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 24) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  return e;
}

// A zombie stands upright on screen, taller than wide; shot dead it falls and lies on the ground
// where it stood, wider than tall, until the pool takes it back.
TEST(WindowTest, AZombieStandsAndOnceDeadLiesOnTheGround) {
  MaterialTable looks;
  std::string error;
  ASSERT_TRUE(looks.Load(kAssets / "config" / "materials.json", &error)) << error;
  GameClient client(looks, Theme{}, KeyBindings{});
  ASSERT_TRUE(client.Open(&error)) << "no window: " << error;
  SceneFiles::Install(kAssets);
  GameSession game;
  Launch& launch = game.launch();
  client.Attach(game);
  Engine& engine = launch.engine();
  engine.LoadScene("Arena");
  launch.Frames(30);
  SceneObject* zombie = engine.FindPath("/Arena/Zombie 1");
  ASSERT_TRUE(zombie);
  auto extent = [&](const char* name) {
    const std::string with = std::string(name) + ".png", without = std::string(name) + "_gone.png";
    EXPECT_TRUE(client.Screenshot(with, &error)) << error;
    zombie->SetActive(false);
    EXPECT_TRUE(client.Screenshot(without, &error)) << error;
    zombie->SetActive(true);
    Picture a, b;
    EXPECT_TRUE(a.Load(with) && b.Load(without));
    return Difference(a, b);
  };
  const Extent standing = extent("zombie_standing");
  ASSERT_GE(standing.right, 0) << "the zombie is not in view";
  EXPECT_GT(standing.height(), standing.width() * 1.5) << "upright";
  zombie->GetComponent<CharacterMotor>()->Die();
  launch.Frames(90);
  const Extent lying = extent("zombie_lying");
  client.Detach();
  ASSERT_GE(lying.right, 0) << "the body is gone";
  EXPECT_GT(lying.width(), lying.height()) << "lying down";
  EXPECT_LT(lying.height(), standing.height() / 2);
  EXPECT_NEAR(lying.bottom, standing.bottom, standing.height() / 3) << "on the ground it stood on";
}

// The weapon screen's stand shows the viewed gun in its rectangle, over the opaque panel: the
// stand's pixels differ from the bare panel's, and the gun drawn is the one the front end shows.
TEST(WindowTest, TheWeaponScreensStandShowsTheViewedGun) {
  ShippedMenus menus;
  ASSERT_TRUE(menus.Open(std::string(kPastFirstRun) +
                             "profile.int CurrentLevelOfStoryOne 3\nprofile.int Selectable 1\n"
                             "profile.int levelSelectionTutorial 1\nprofile.int weaponsTutorial 1\n"
                             "scene Menus\nseconds 0.5\nclick /Canvas/MainMenuPanal/WeaponsButton\nseconds 0.5\n",
                         "stand.scn"));
  GameClient& client = *menus.client;
  SceneObject* turntable = menus.Find("/Canvas/GunSelectionPanal/Turntable");
  ASSERT_TRUE(turntable);
  auto* stand = turntable->GetComponent<ModelTurntable>();
  ASSERT_TRUE(stand && stand->target) << "no gun on the stand";
  ScreenRect rect;
  ASSERT_TRUE(client.layout().RectOf(*turntable, &rect));
  std::string error;
  ASSERT_TRUE(client.Screenshot("stand_gun.png", &error)) << error;
  stand->SetEnabled(false);
  ASSERT_TRUE(client.Screenshot("stand_bare.png", &error)) << error;
  stand->SetEnabled(true);

  Picture gun, bare;
  ASSERT_TRUE(gun.Load("stand_gun.png"));
  ASSERT_TRUE(bare.Load("stand_bare.png"));
  int changed = 0, outside = 0;
  for (int y = 0; y < gun.height; y += 2)
    for (int x = 0; x < gun.width; x += 2) {
      const bool differs = std::memcmp(gun.At(x, y), bare.At(x, y), 3) != 0;
      if (rect.Contains(static_cast<float>(x), static_cast<float>(y)))
        changed += differs;
      else
        outside += differs;
    }
  EXPECT_GT(changed, 200) << "the stand shows no gun";
  EXPECT_EQ(outside, 0) << "the stand draws outside its rectangle";
}

// Customization's stand shows the character in what is picked: clicking another hat, as a player
// does, changes the stand's pixels on the character's head, and each hat looks its own.
TEST(WindowTest, PickingAnotherHatChangesTheCharacterOnTheStand) {
  ShippedMenus menus;
  // The stand stands still, so that only the pick changes the picture.
  const std::string open =
      "profile.int FirstRun 3\nprofile.int IsGDPRSet 3\nprofile.int IsPlayerNameSet 3\n"
      "profile.int CurrentLevelOfStoryOne 3\nprofile.int MenuTutorial 1\nprofile.int Selectable 1\n"
      "profile.int levelSelectionTutorial 1\nprofile.int weaponsTutorial 1\nscene Menus\nseconds 0.5\n"
      "click /Canvas/MainMenuPanal/CustomizationButton\n"
      "set ModelTurntable[/Canvas/CustomizationPanal/Turntable].degreesPerSecond 0\n"
      "click /Canvas/CustomizationPanal/Tabs/Tab4\nseconds 0.3\n";
  ASSERT_TRUE(menus.Open(open, "customize.scn"));
  GameClient& client = *menus.client;
  std::string error;
  std::stringstream out, err;
  SceneObject* turntable = menus.Find("/Canvas/CustomizationPanal/Turntable");
  ASSERT_TRUE(turntable);
  ScreenRect rect;
  ASSERT_TRUE(client.layout().RectOf(*turntable, &rect));
  ASSERT_TRUE(client.Screenshot("stand_bare_head.png", &error)) << error;
  ASSERT_EQ(RunScript("click /Canvas/CustomizationPanal/Grid/Tile2\nexpect "
                      "/Canvas/CustomizationPanal/Turntable/Character0/Hat/Hat2 active\n",
                      "pick.scn", *menus.game, ScriptSettings{}, out, err),
            kScriptPassed)
      << err.str();
  ASSERT_TRUE(client.Screenshot("stand_helmet.png", &error)) << error;
  ASSERT_EQ(RunScript("click /Canvas/CustomizationPanal/Grid/Tile3\n", "pick.scn", *menus.game, ScriptSettings{}, out, err),
            kScriptPassed)
      << err.str();
  ASSERT_TRUE(client.Screenshot("stand_beanie.png", &error)) << error;

  Picture bare, helmet, beanie;
  ASSERT_TRUE(bare.Load("stand_bare_head.png"));
  ASSERT_TRUE(helmet.Load("stand_helmet.png"));
  ASSERT_TRUE(beanie.Load("stand_beanie.png"));
  // The stand's pixels that changed plainly, and how many of them lie at the head's height (the
  // top two fifths of the stand; the idle's breathing moves a pixel here and there lower down).
  struct Change {
    int count = 0, atHead = 0;
  };
  auto compare = [&rect](const Picture& a, const Picture& b) {
    Change c;
    for (int y = 0; y < a.height; y += 2)
      for (int x = 0; x < a.width; x += 2) {
        if (!rect.Contains(static_cast<float>(x), static_cast<float>(y))) continue;
        const uint8_t* p = a.At(x, y);
        const uint8_t* q = b.At(x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 40) continue;
        ++c.count;
        c.atHead += static_cast<float>(y) < rect.y + rect.h * 0.4f;
      }
    return c;
  };
  for (auto [before, after, what] : {std::tuple{&bare, &helmet, "the helmet"}, std::tuple{&helmet, &beanie, "the beanie"}}) {
    const Change c = compare(*before, *after);
    EXPECT_GT(c.count, 40) << what << " does not show on the stand";
    EXPECT_GT(c.atHead, c.count * 4 / 5) << what << " changed the stand below the head";
  }
}

// The level's map shows the street around the player from above in its rectangle: its pixels
// differ from the bare panel's, in more than one colour, and nothing outside it changes.
TEST(WindowTest, TheLevelMapShowsTheStreetAroundThePlayer) {
  ShippedMenus menus;
  const std::string script =
      "profile.int FirstRun 3\nprofile.int IsGDPRSet 3\nprofile.int CurrentLevelOfStoryOne 3\n"
      "profile.int myCurrentlevel 3\nprofile.int CurrentSelectedLevel 2\nprofile.int TutorialStep 7\n"
      "scene GamePlay\nseconds 2\n";
  ASSERT_TRUE(menus.Open(script, "map.scn"));
  GameClient& client = *menus.client;
  std::string error;
  SceneObject* view = menus.Find("/LevelPlay/Canvas/HudMap/Map/MapView");
  ASSERT_TRUE(view);
  auto* map = view->GetComponent<MapView>();
  ASSERT_TRUE(map && map->Followed()) << "the map follows no player";
  ScreenRect rect;
  ASSERT_TRUE(client.layout().RectOf(*view, &rect));
  ASSERT_TRUE(client.Screenshot("map_shown.png", &error)) << error;
  map->SetEnabled(false);
  ASSERT_TRUE(client.Screenshot("map_bare.png", &error)) << error;
  map->SetEnabled(true);

  Picture shown, bare;
  ASSERT_TRUE(shown.Load("map_shown.png"));
  ASSERT_TRUE(bare.Load("map_bare.png"));
  int changed = 0, outside = 0;
  std::set<uint32_t> colours;
  for (int y = 0; y < shown.height; y += 2)
    for (int x = 0; x < shown.width; x += 2) {
      const bool differs = std::memcmp(shown.At(x, y), bare.At(x, y), 3) != 0;
      if (!rect.Contains(static_cast<float>(x), static_cast<float>(y))) {
        outside += differs;
        continue;
      }
      changed += differs;
      const uint8_t* p = shown.At(x, y);
      // Coarse steps: the street's grain is one colour, the ground beside it another.
      colours.insert(static_cast<uint32_t>(p[0] / 32) << 16 | static_cast<uint32_t>(p[1] / 32) << 8 | p[2] / 32);
    }
  EXPECT_GT(changed, 500) << "the map shows nothing";
  EXPECT_GE(colours.size(), 4u) << "the map is one flat colour";
  EXPECT_EQ(outside, 0) << "the map draws outside its rectangle";
}

// The spin wheel turns on screen while a spin runs and stands still once it rests: inside the
// wheel's rectangle two pictures a few frames apart differ during the spin and match after it,
// and the pointer rests on a slice of the prize the rules chose.
TEST(WindowTest, TheSpinWheelTurnsOnScreenAndComesToRest) {
  ShippedMenus menus;
  ASSERT_TRUE(menus.Open(std::string(kPastFirstRun) +
                             "profile.int spin 1\nscene Menus\nseconds 0.5\n"
                             "click /Canvas/MainMenuPanal/SpinWheelButton\nseconds 0.5\n"
                             "click /Canvas/SpinWheelPanal/OpenWheelButton\nseconds 0.5\n"
                             "click /Canvas/SpinWheelPanal/Wheel/SpinButton\nseconds 1\n"
                             "screenshot wheel_turning_1.png\nframes 2\nscreenshot wheel_turning_2.png\n"
                             "seconds 4.5\nscreenshot wheel_resting_1.png\nframes 10\n"
                             "screenshot wheel_resting_2.png\nexpect /Canvas/SpinWheelPanal/Wheel/ClaimPanel inactive\n",
                         "wheel.scn"));
  SceneObject* window = menus.Find("/Canvas/SpinWheelPanal/Wheel/Window");
  ASSERT_TRUE(window);
  const auto* dial = window->GetComponent<WheelDial>();
  ASSERT_TRUE(dial);
  ASSERT_GE(dial->SegmentUnderPointer(), 0);
  EXPECT_EQ(dial->segments[static_cast<size_t>(dial->SegmentUnderPointer())].name, "Fuel1");
  ScreenRect rect;
  ASSERT_TRUE(menus.client->layout().RectOf(*window, &rect));

  auto changed = [&](const char* a, const char* b) {
    Picture first, second;
    EXPECT_TRUE(first.Load(a) && second.Load(b)) << a << ", " << b;
    int pixels = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); y += 2)
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); x += 2)
        pixels += std::memcmp(first.At(x, y), second.At(x, y), 3) != 0;
    return pixels;
  };
  EXPECT_GT(changed("wheel_turning_1.png", "wheel_turning_2.png"), 1000) << "the wheel does not turn";
  EXPECT_EQ(changed("wheel_resting_1.png", "wheel_resting_2.png"), 0) << "the wheel does not rest";
  EXPECT_GT(changed("wheel_turning_1.png", "wheel_resting_1.png"), 1000);
}

// A box in front of the camera, outlined in pure green: the outline rings the box on screen and
// leaves the box's own face in its material's colour.
TEST(WindowTest, AnOutlineRingsItsObjectOnScreen) {
  MaterialTable looks;
  GameClient client(looks, Theme{}, KeyBindings{});
  std::string error;
  ASSERT_TRUE(client.Open(&error)) << "no window: " << error;
  GameSession game;
  Launch& launch = game.launch();
  SceneObject& eye = launch.engine().CreateObject("Eye");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  SceneObject& box = launch.engine().CreateObject("Box");
  box.transform.localPosition = Vec3(0, 0, 6);
  box.AddComponent<BoxCollider>();
  auto& outline = box.AddComponent<HighlighterController>();
  outline.width = 6;
  client.Attach(game);
  launch.Frames(1);
  outline.ConstantOnImmediate(Color{0, 1, 0, 1});
  ASSERT_TRUE(client.Screenshot("outline.png", &error)) << error;
  // The lowest quality drawn at half the window's height still fills the window, outline and all.
  ScreenSettings::SetQualityLevel(ScreenSettings::kLowestQuality, true);
  ScreenSettings::SetResolution(Window::kDefaultHeight / 2);
  ASSERT_TRUE(client.Screenshot("outline_low.png", &error)) << error;
  client.Detach();

  for (const char* file : {"outline.png", "outline_low.png"}) {
    SCOPED_TRACE(file);
    Picture shot;
    ASSERT_TRUE(shot.Load(file));
    ASSERT_EQ(shot.width, Window::kDefaultWidth);
    auto green = [&](int x, int y) {
      const uint8_t* p = shot.At(x, y);
      return p[0] < 20 && p[1] > 235 && p[2] < 20;
    };
    const int cx = shot.width / 2, cy = shot.height / 2;
    EXPECT_FALSE(green(cx, cy)) << "the box itself";
    // Out from the centre along the row: the box, then a band of green a few pixels wide, then sky.
    int first = -1, last = -1;
    for (int x = cx; x < shot.width; ++x)
      if (green(x, cy)) {
        if (first < 0) first = x;
        last = x;
      }
    ASSERT_GE(first, 0) << "no outline on the row through the box";
    EXPECT_GT(first, cx + 40) << "the box lies between the centre and its outline";
    EXPECT_GE(last - first + 1, 3);
    EXPECT_LE(last - first + 1, 10);
    EXPECT_FALSE(green(std::min(last + 3, shot.width - 1), cy));
  }
}

// Device events pushed from SDL's timer thread once the window has got somewhere: a loaded
// machine (the sanitizers, two cores) takes its time to load a scene, and an event that comes
// while a script still runs is only watched, never played. The steps go in order, each so many
// frames after the one before: a starved timer thread that wakes late still pushes a click before
// the close that must follow it.
class EventsLater {
 public:
  enum class Once { Drawn, Played };
  struct Step {
    uint64_t frames;  // after the step before (the first: after the timer first looked)
    std::vector<SDL_Event> events;
  };
  EventsLater(Once once, std::vector<Step> steps) : once_(once), steps_(std::move(steps)) {
    timer_ = SDL_AddTimer(kPollMs, &EventsLater::Poll, this);
  }
  ~EventsLater() { SDL_RemoveTimer(timer_); }
  EventsLater(const EventsLater&) = delete;
  EventsLater& operator=(const EventsLater&) = delete;

  static SDL_Event Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    return quit;
  }
  static std::vector<SDL_Event> Click(int x, int y) {
    std::vector<SDL_Event> events;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    events.push_back(e);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      e = SDL_Event{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
      events.push_back(e);
    }
    return events;
  }
  static std::vector<SDL_Event> Key(SDL_Keycode key, SDL_Scancode code) {
    std::vector<SDL_Event> events;
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = key;
      e.key.keysym.scancode = code;
      events.push_back(e);
    }
    return events;
  }

 private:
  static constexpr Uint32 kPollMs = 20;
  static Uint32 Poll(Uint32, void* self) {
    auto& later = *static_cast<EventsLater*>(self);
    const uint64_t now = later.once_ == Once::Drawn ? GameClient::FramesDrawn() : GameClient::FramesPlayed();
    if (!later.since_) later.since_ = now + 1;
    while (later.next_ < later.steps_.size()) {
      Step& step = later.steps_[later.next_];
      if (now < later.since_ - 1 + step.frames) return kPollMs;
      for (SDL_Event& e : step.events) SDL_PushEvent(&e);
      later.since_ = now + 1;
      ++later.next_;
    }
    return 0;
  }

  Once once_;
  std::vector<Step> steps_;
  size_t next_ = 0;     // the step waited for
  uint64_t since_ = 0;  // the count when the last step went (or the timer first looked), plus one
  SDL_TimerID timer_ = 0;
};

// The script in the window as the program runs it, on the game's assets.
std::optional<int> RunInWindow(const std::filesystem::path& script, std::ostream& out,
                               std::ostream& err, std::string* noWindow) {
  WindowRun run;
  run.script = script;
  run.assets = kAssets;
  return RunWindow(run, out, err, noWindow);
}

// The window closed while a script runs: the run ends with the reason and a failure, rather than
// running on unseen.
TEST(WindowTest, ClosingTheWindowDuringAScriptEndsTheRun) {
  const std::filesystem::path script = "long_wait.scn";
  std::ofstream(script) << "scene Arena\nseconds 600\n";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::optional<int> code;
  std::stringstream out, err;
  std::string noWindow;
  {
    // Well into the long wait: the load takes two frames.
    const EventsLater close(EventsLater::Once::Drawn, {{30, {EventsLater::Quit()}}});
    code = RunInWindow(script, out, err, &noWindow);
  }
  SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
  ASSERT_TRUE(code) << "no window: " << noWindow;
  EXPECT_EQ(*code, kScriptFailed);
  EXPECT_NE(err.str().find("long_wait.scn:2: the window was closed while the script ran"),
            std::string::npos)
      << err.str();
}

// In the window a link opens in the desktop's browser: a click on the top bar's Privacy button
// hands the privacy page, as one argument, to the xdg-open found on PATH (a stand-in here).
TEST(WindowTest, AClickOnALinkHandsTheAddressToTheDesktopsOpener) {
  const std::filesystem::path folder = std::filesystem::absolute("fake-opener");
  std::filesystem::create_directories(folder);
  const std::filesystem::path heard = folder / "heard";
  std::filesystem::remove(heard);
  {
    std::ofstream opener(folder / "xdg-open");
    opener << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << heard.string() << ".part\"\nmv \""
           << heard.string() << ".part\" \"" << heard.string() << "\"\n";
  }
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

  LinkSettings links;
  std::string error;
  ASSERT_TRUE(LinkSettings::Load(kAssets / "config" / "links.json", &links, &error)) << error;
  LinkSettings::Use(links);
  // The script hands the game to the player, whose click comes through the window's events; the
  // window is closed after it.
  const std::filesystem::path script = "privacy_click.scn";
  std::ofstream(script) << "profile.int MenuTutorial 1\nscene Menus\nplay\n";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::optional<int> code;
  std::stringstream out, err;
  std::string noWindow;
  {
    // The Privacy button sits at the right of the top bar of the 1280 x 720 window; the window is
    // closed a moment after the click.
    const EventsLater clickThenClose(
        EventsLater::Once::Played,
        {{10, EventsLater::Click(1146, 40)}, {50, {EventsLater::Quit()}}});
    code = RunInWindow(script, out, err, &noWindow);
  }
  SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(code) << "no window: " << noWindow;
  // The opener runs on its own, after the click; it may be slow to start on a busy machine.
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(heard); })) << "the opener was never run";
  std::ifstream in(heard);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1|https://outbreak-games.example/privacy-policy|");
  LinkSettings::Use({});
}

// F9 writes a bug report into the state folder, and the report plays back as the run went.
TEST(WindowTest, F9WritesABugReportThatPlaysBack) {
  const std::filesystem::path state = std::filesystem::absolute("bug-report-state");
  std::filesystem::remove_all(state);
  const char* stateBefore = getenv("XDG_STATE_HOME");
  const std::string keptState = stateBefore ? stateBefore : "";
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  const std::filesystem::path script = "bug_report.scn";
  std::ofstream(script) << "profile.int MenuTutorial 1\nscene Menus\nplay\n";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::optional<int> code;
  std::stringstream out, err;
  std::string noWindow;
  {
    const EventsLater pressThenClose(
        EventsLater::Once::Played,
        {{10, EventsLater::Key(SDLK_F9, SDL_SCANCODE_F9)}, {30, {EventsLater::Quit()}}});
    code = RunInWindow(script, out, err, &noWindow);
  }
  SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
  if (stateBefore)
    setenv("XDG_STATE_HOME", keptState.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
  ASSERT_TRUE(code) << "no window: " << noWindow;

  std::vector<std::filesystem::path> reports;
  for (const auto& entry : std::filesystem::directory_iterator(state / "outbreak" / "bug-reports"))
    reports.push_back(entry.path());
  ASSERT_EQ(reports.size(), 1u);
  for (const char* file : {"run.obrec", "about.txt", "log.txt"})
    EXPECT_TRUE(std::filesystem::exists(reports[0] / file)) << file;
  Theme theme;
  std::string error;
  ASSERT_TRUE(theme.Load(kAssets / "config" / "theme.json", &error)) << error;
  std::stringstream replayed, complaints;
  EXPECT_EQ(RunReplay({reports[0], kAssets, {}, &theme.tints()}, replayed, complaints), 0)
      << complaints.str();
}

// Plays a recording back in the window, a second of it to every frame drawn, to its end; the
// run itself brings no tints, so only the window's own lay the screen out. 0: as recorded.
int PlayBackInWindow(const std::filesystem::path& recording, std::ostream& out, std::ostream& err) {
  bool watchedToTheEnd = false;
  ReplayRun replay{recording, kAssets, {}, nullptr};
  replay.window = [&](GameSession& game, const WatchAdvance& advance, std::string* noWindow) {
    return WatchInWindow(game, kAssets, [&](float, const std::vector<std::string>& keys, WatchView* view) {
      const bool going = advance(1.0f, keys, view);
      watchedToTheEnd = view->line.find("(the end)") != std::string::npos;
      return going && !watchedToTheEnd;
    }, err, noWindow);
  };
  const int code = RunReplay(replay, out, err);
  EXPECT_TRUE(watchedToTheEnd) << recording;
  return code;
}

// What was recorded without a window plays back in the window to the same world: both lay the
// screen out with the theme's tints, so every recorded press meets what it met. A level the bot
// won, and a tap a script gives the weapon screen's back button while the refusal dialog of a
// gun too dear stands over it (laid out without the tints the tap would go through and close
// the screen, and the window's playback would part from the recording at frame 60).
TEST(WindowTest, RunsRecordedWithoutAWindowPlayBackTheSameInIt) {
  Theme theme;
  std::string error;
  ASSERT_TRUE(theme.Load(kAssets / "config" / "theme.json", &error)) << error;
  std::stringstream out, err;

  const std::filesystem::path level = std::filesystem::absolute("bot_level_in_window.obrec");
  std::filesystem::remove(level);
  BotOptions bot;
  bot.levels = {{3, false}};
  bot.assets = kAssets;
  bot.record = level;
  bot.run.tints = &theme.tints();
  ASSERT_EQ(RunBot(bot, out, err), 0) << out.str() << err.str();

  const std::filesystem::path script = std::filesystem::absolute("tap_behind_a_dialog.scn");
  std::ofstream(script) << "profile.int Cash 100\nscene LevelSelection\n"
                           "click /Canvas/MenuLevelSelection/GunsSummary/WeaponsButton\nframes 1\n"
                           "click CharacterSelection.purchaseCharacterButton\nframes 1\n"
                           "expect /Canvas/MenuWeapons/BackButton unreachable\n"
                           "tap 120 180\nseconds 1\nexpect /Canvas/MenuWeapons active\n";
  const std::filesystem::path tap = std::filesystem::absolute("tap_behind_a_dialog.obrec");
  std::filesystem::remove(tap);
  HeadlessRun scripted{script, kAssets};
  scripted.record = tap;
  scripted.tints = &theme.tints();
  ASSERT_EQ(RunHeadless(scripted, out, err), 0) << out.str() << err.str();

  for (const std::filesystem::path& recording : {level, tap}) {
    out.str("");
    EXPECT_EQ(PlayBackInWindow(recording, out, err), 0) << recording << ": " << err.str();
    EXPECT_NE(out.str().find("the world and the profile end as recorded"), std::string::npos) << out.str();
  }
}

// The game asking to quit (the menu's quit button) ends the player's loop after its frame.
TEST(WindowTest, AQuitRequestEndsThePlayersLoop) {
  GameClient client(MaterialTable{}, Theme{}, KeyBindings{});
  std::string error;
  ASSERT_TRUE(client.Open(&error)) << "no window: " << error;
  GameSession game;
  Launch& launch = game.launch();
  client.Attach(game);
  const int64_t before = launch.engine().time().frame;
  Application::Quit();
  client.Play();  // returns, rather than waiting for the window to close
  client.Detach();
  EXPECT_EQ(launch.engine().time().frame, before);
}

// Sound goes to SDL's silent driver in the test run: what is sounding follows the sources.
TEST(WindowTest, VoicesFollowTheirSources) {
  SoundOutput audio;
  std::string error;
  ASSERT_TRUE(audio.Open(&error)) << error;
  Launch launch;
  AudioOutput::Install(&audio);
  SceneObject& radio = launch.engine().CreateObject("Radio");
  auto& source = radio.AddComponent<AudioSource>();
  source.clip = "BackgroundMusic";
  source.loop = true;
  source.Play();
  source.PlayOneShot("gunshot");
  source.Play();  // the source's own clip starts again rather than twice
  EXPECT_EQ(audio.voices(), 2u);
  source.Stop();
  EXPECT_EQ(audio.voices(), 0u);
  source.Play();
  launch.engine().Remove(radio);
  launch.Frames(1);
  audio.Sync(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));  // a removed source's voice is dropped, never read again
  EXPECT_EQ(audio.voices(), 0u);
  AudioOutput::Install(nullptr);
}

}  // namespace
}  // namespace outbreak

namespace outbreak {
namespace {

// A resize and F11 in one launch are kept, and the next launch opens fullscreen, coming back out
// at the size the window had.
TEST(WindowTest, TheWindowOpensAsThePlayerLeftIt) {
  // A folder of this process's own: another run of the tests may be at the same test meanwhile.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("outbreak_window_kept_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "window.json";
  std::string error;
  ASSERT_TRUE(WritePlacement(file, {false, 900, 500}, &error)) << error;
  KeyBindings keys;
  ASSERT_TRUE(keys.Load(kAssets / "config" / "keys.json", &error)) << error;
  {
    GameClient client(MaterialTable{}, Theme{}, keys);
    ASSERT_TRUE(client.Open(&error, file)) << "no window: " << error;
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 500);
    GameSession game;
    client.Attach(game);
    // A resize is kept once the size has rested (half a second of real time after the window
    // system tells of it, however slowly the frames come).
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 560);
    WaitFor([&] {
      client.PlayFrame(1.0f / 60.0f);
      return ReadPlacement(file, &error) == WindowPlacement{false, 1000, 560};
    });
    EXPECT_EQ(ReadPlacement(file, &error), (WindowPlacement{false, 1000, 560}));
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = SDLK_F11;
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
      client.PlayFrame(1.0f / 60.0f);
    }
    client.PlayFrame(1.0f / 60.0f);
    client.Detach();
  }
  EXPECT_EQ(ReadPlacement(file, &error), (WindowPlacement{true, 1000, 560}));
  {
    GameClient client(MaterialTable{}, Theme{}, keys);
    ASSERT_TRUE(client.Open(&error, file)) << "no window: " << error;
    EXPECT_TRUE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace outbreak
