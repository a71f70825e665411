// The client in a real window (Xvfb with Mesa's software GL in the test run): a scenario plays
// the arena fight and a level, and their screenshots must show the world and the HUD.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <stb_image.h>

#include "app/client/game_client.h"
#include "app/client/tone_audio.h"
#include "app/headless/script_runner.h"
#include "platform/ui/image.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"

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

TEST(WindowTest, TheArenaFightAndALevelsHudReachTheScreen) {
  MaterialTable looks;
  KeyBindings keys;
  std::string error;
  ASSERT_TRUE(looks.Load(kAssets / "config" / "materials.json", &error)) << error;
  ASSERT_TRUE(keys.Load(kAssets / "config" / "keys.json", &error)) << error;
  GameClient client(looks, keys);
  ASSERT_TRUE(client.Open(&error)) << "no window: " << error;

  std::ifstream in(kScript);
  std::stringstream text;
  text << in.rdbuf();
  SceneFiles::Install(kAssets);
  Launch launch;
  PhysicsWorld physics;
  launch.engine().SetPhysics(&physics);
  NavWorld navigation;
  client.Attach(launch.engine());
  std::stringstream out, err;
  ASSERT_EQ(RunScript(text.str(), kScript, launch, ScriptSettings{}, out, err), kScriptPassed)
      << err.str();
  ScreenRect health;
  const SceneObject* fill = launch.engine().FindPath("/LevelPlay/Canvas/Status/PMode/PModeHealth/Fill");
  ASSERT_TRUE(fill);
  ASSERT_TRUE(client.ui().RectOf(*fill, &health));
  // The developer overlay draws its window over the top left of the frame.
  client.ToggleOverlay();
  ASSERT_TRUE(client.Screenshot("overlay.png", &error)) << error;
  client.Detach();

  Picture arena, level, overlay;
  ASSERT_TRUE(arena.Load("arena_fight.png"));
  ASSERT_TRUE(level.Load("level_hud.png"));
  ASSERT_TRUE(overlay.Load("overlay.png"));
  EXPECT_EQ(arena.width, Window::kDefaultWidth);
  EXPECT_EQ(arena.height, Window::kDefaultHeight);
  EXPECT_GT(arena.Colours(), 8u) << "the arena frame is blank";
  EXPECT_GT(level.Colours(), 8u) << "the level frame is blank";

  // The player's health bar is full and drawn in its fill's own colour, where it was laid out.
  const Color expected = looks.ImageColor("BarFill", fill->GetComponent<Image>()->color);
  const uint8_t* p = level.At(static_cast<int>(health.x + health.w / 2), static_cast<int>(health.y + health.h / 2));
  EXPECT_NEAR(p[0], expected.r * 255, 2);
  EXPECT_NEAR(p[1], expected.g * 255, 2);
  EXPECT_NEAR(p[2], expected.b * 255, 2);
  int changed = 0;
  for (int y = 0; y < 300; y += 4)
    for (int x = 0; x < 300; x += 4) changed += std::memcmp(overlay.At(x, y), level.At(x, y), 3) != 0;
  EXPECT_GT(changed, 1000) << "the overlay does not show";
}

// Sound goes to SDL's silent driver in the test run: what is sounding follows the sources.
TEST(WindowTest, VoicesFollowTheirSources) {
  ToneAudio audio;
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
  audio.Sync();  // a removed source's voice is dropped, never read again
  EXPECT_EQ(audio.voices(), 0u);
  AudioOutput::Install(nullptr);
}

}  // namespace
}  // namespace outbreak
