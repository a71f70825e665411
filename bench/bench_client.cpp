// What the window client costs per frame, in the arena with a hundred zombies and the level's
// full HUD laid over it:
//   BM_PrepareFrame  gathering the world's instances and the interface's quads and labels (CPU)
//   BM_DrawFrame/Q   that, plus the GL calls and waiting for the picture, at quality level Q
//                    (needs a display: run under xvfb-run for Mesa's software GL)
//   BM_WindowFrame   a whole frame of the game in the window: the engine's frame, drawing, swap
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include "bench/bench_assets.h"
#include "app/client/game_client.h"
#include "app/client/theme.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_input.h"
#include "platform/session/game_session.h"
#include "platform/services/screen_settings.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kZombies = 100;

// The arena scene with the level's HUD template added to its roots.
void AddArenaWithHud() {
  SceneFiles::Install(AssetsFolder());
  SceneRegistry::Add("ArenaWithHud", [](std::string_view, Engine& engine, SceneObject& stage,
                                         std::string* error) {
    std::ifstream in(AssetsFolder() / "scenes" / "Arena.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (scene.is_discarded()) return *error = "Arena.json does not parse", false;
    scene["objects"].push_back({{"template", "LevelPlay"}});
    std::vector<AssetProblem> problems;
    if (SceneFiles::BuildFromText(scene.dump(), "ArenaWithHud", AssetsFolder() / "templates", engine,
                                  stage, problems))
      return true;
    *error = problems.empty() ? "does not load" : problems[0].ToString();
    return false;
  });
}

// A fight under way: a hundred zombies closing in on a player who cannot die.
struct Fight {
  GameSession session;
  Launch& launch = session.launch();
  bool ready = false;

  Fight() {
    AddArenaWithHud();
    Engine& engine = launch.engine();
    engine.LoadScene("ArenaWithHud");
    launch.Frames(2, kFrame);
    SceneObject* arena = engine.FindPath("/Arena");
    SceneObject* player = engine.FindPath("/Arena/Player");
    SceneObject* zombie = engine.FindTemplate("Zombie");
    if (!arena || !player || !zombie || !engine.FindPath("/LevelPlay/Canvas")) {
      for (const std::string& line : Log::Lines()) std::fprintf(stderr, "%s\n", line.c_str());
      return;
    }
    for (int i = 1; i < kZombies; ++i)
      engine.Copy(*zombie,
                  Vec3(static_cast<float>(i % 11) * 2.5f - 12.5f, 0,
                       static_cast<float>(i / 11) * 2.5f - 10.0f),
                  IdentityRotation(), arena);
    player->GetComponent<HealthComponent>()->IsTakingDamage = false;
    player->GetComponent<ThirdPersonInput>()->Set("Fire", 1);
    launch.Frames(60, kFrame);
    ready = true;
  }
};

void Counters(benchmark::State& state, const WorldList& world, const UiList& ui) {
  state.counters["instances"] = static_cast<double>(world.Count());
  state.counters["quads"] = static_cast<double>(ui.quads.size());
  state.counters["labels"] = static_cast<double>(ui.texts.size());
}

void BM_PrepareFrame(benchmark::State& state) {
  Fight fight;
  if (!fight.ready) return state.SkipWithError("the arena or the HUD of assets/ did not load");
  MaterialTable looks;
  Theme theme;
  std::string error;
  looks.Load(AssetsFolder() / "config" / "materials.json", &error);
  theme.Load(AssetsFolder() / "config" / "theme.json", &error);
  WorldList world;
  ScreenLayout screen;
  UiList ui;
  for (auto _ : state) {
    GatherWorld(fight.launch.engine(), looks, world);
    LayAndGather(fight.launch.engine(), theme, 1280, 720, screen, ui);
    benchmark::DoNotOptimize(world.solid[0].data());
  }
  Counters(state, world, ui);
}
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond);

// The client opened on the fight; null, with the benchmark skipped, without a display.
std::unique_ptr<GameClient> OpenClient(benchmark::State& state, Fight& fight) {
  if (!fight.ready) {
    state.SkipWithError("the arena or the HUD of assets/ did not load");
    return nullptr;
  }
  MaterialTable looks;
  Theme theme;
  KeyBindings keys;
  std::string error;
  looks.Load(AssetsFolder() / "config" / "materials.json", &error);
  theme.Load(AssetsFolder() / "config" / "theme.json", &error);
  auto client = std::make_unique<GameClient>(std::move(looks), std::move(theme), std::move(keys));
  if (!client->Open(&error)) {
    state.SkipWithError(("no window: " + error).c_str());
    return nullptr;
  }
  client->Attach(fight.session);
  return client;
}

// At each of the settings' quality levels.
void BM_DrawFrame(benchmark::State& state) {
  Fight fight;
  ScreenSettings::SetQualityLevel(static_cast<int>(state.range(0)), true);
  auto client = OpenClient(state, fight);
  if (!client) return;
  for (auto _ : state) {
    client->DrawFrame();
    glFinish();
  }
  state.counters["drawCalls"] = client->drawCalls();
  client->Detach();
}
BENCHMARK(BM_DrawFrame)
    ->DenseRange(ScreenSettings::kLowestQuality, ScreenSettings::kHighestQuality)
    ->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
  Fight fight;
  auto client = OpenClient(state, fight);
  if (!client) return;
  for (auto _ : state) fight.launch.engine().Frame(kFrame);
  client->Detach();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace outbreak
