// What the window client costs per frame, in the arena with a hundred zombies and the level's
// full HUD laid over it:
//   BM_PrepareFrame  gathering the world's instances, posing the hundred animated characters, and
//                    the interface's quads and labels (CPU)
//   BM_DrawFrame/Q   that, plus the GL calls and waiting for the picture, at quality level Q
//                    (needs a display: run under xvfb-run for Mesa's software GL)
//   BM_LevelMap/M    BM_WindowFrame at the lowest quality with the HUD's map drawn (M = 1: the
//                    arena and its props from above at the map's own pace, the zombies' dots
//                    every frame) or not (M = 0)
//   BM_WindowFrame   a whole frame of the game in the window: the engine's frame, drawing, swap
//   BM_StoryFight    a frame of a story level's street with thirty zombies closing in, at the
//                    quality level software GL is given (the lowest), with frames a second
//   BM_StartToFirstFrame  the window opened (shaders, surfaces, meshes) to the splash's first
//                    frame on screen, with the process's peak memory so far
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include "bench/bench_assets.h"
#include "app/client/game_client.h"
#include "app/client/character_tracker.h"
#include "app/client/mesh_library.h"
#include "app/client/theme.h"
#include "platform/kit/character_body.h"
#include "platform/store/prefs.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_input.h"
#include "platform/session/game_session.h"
#include "platform/services/screen_settings.h"
#include "platform/ui/map_view.h"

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

// First, while the process is fresh: a cold start is what a player waits through.
void BM_StartToFirstFrame(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    MaterialTable looks;
    Theme theme;
    std::string error;
    looks.Load(AssetsFolder() / "config" / "materials.json", &error);
    theme.Load(AssetsFolder() / "config" / "theme.json", &error);
    GameClient client(std::move(looks), std::move(theme), KeyBindings{}, AssetsFolder() / "models");
    // A display server just started may not answer yet: a few tries before giving up.
    bool open = false;
    for (int attempt = 0; attempt < 3 && !open; ++attempt) {
      open = client.Open(&error);
      if (!open) SDL_Delay(300);
    }
    if (!open) return state.SkipWithError(("no window: " + error).c_str());
    GameSession session;
    client.Attach(session);
    session.engine().LoadScene("Splash");
    session.launch().Frames(1, kFrame);
    glFinish();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    client.Detach();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
  MeshLibrary meshes;
  CharacterTracker characters;
  for (auto _ : state) {
    GatherWorld(fight.launch.engine(), looks, world, &meshes, &characters);
    LayAndGather(fight.launch.engine(), theme, 1280, 720, screen, ui);
    benchmark::DoNotOptimize(world.solid[0].data());
  }
  Counters(state, world, ui);
  state.counters["posed"] = static_cast<double>(characters.size());
}
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond);

// The posing alone: a hundred characters' animation brought to the frame and their bones built.
void BM_PoseCharacters(benchmark::State& state) {
  Fight fight;
  if (!fight.ready) return state.SkipWithError("the arena or the HUD of assets/ did not load");
  MaterialTable looks;
  std::string error;
  looks.Load(AssetsFolder() / "config" / "materials.json", &error);
  MeshLibrary meshes;
  CharacterTracker characters;
  WorldList world;
  GatherWorld(fight.launch.engine(), looks, world, &meshes, &characters);
  const MeshData& walker = meshes.Character(CharacterKind::Walker);
  std::vector<Mat4> globals, skin;
  std::vector<CharacterAnimation> crowd(kZombies);
  AnimationCues cues;
  cues.zombie = true;
  cues.speed = 1.5f;
  double now = 0;
  for (auto _ : state) {
    now += kFrame;
    for (CharacterAnimation& a : crowd) {
      a.Update(cues, now, kFrame, 0.5f);
      a.Pose(walker, globals, skin);
    }
    benchmark::DoNotOptimize(skin.data());
  }
  state.counters["characters"] = kZombies;
}
BENCHMARK(BM_PoseCharacters)->Unit(benchmark::kMicrosecond);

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

void BM_LevelMap(benchmark::State& state) {
  Fight fight;
  ScreenSettings::SetQualityLevel(ScreenSettings::kLowestQuality, true);
  auto client = OpenClient(state, fight);
  if (!client) return;
  SceneObject* view = fight.launch.engine().FindPath("/LevelPlay/Canvas/HudMap/Map/MapView");
  MapView* map = view ? view->GetComponent<MapView>() : nullptr;
  if (!map) return state.SkipWithError("the HUD has no map");
  map->SetEnabled(state.range(0) != 0);
  for (auto _ : state) {
    fight.launch.engine().Frame(kFrame);
    glFinish();
  }
  client->Detach();
}
BENCHMARK(BM_LevelMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
  Fight fight;
  auto client = OpenClient(state, fight);
  if (!client) return;
  for (auto _ : state) fight.launch.engine().Frame(kFrame);
  client->Detach();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// A story level's street: the player walks in and thirty zombies close on him.
void BM_StoryFight(benchmark::State& state) {
  GameSession session;
  Launch& launch = session.launch();
  SceneFiles::Install(AssetsFolder());
  Prefs::SetInt("CurrentSelectedLevel", 3);
  Engine& engine = launch.engine();
  engine.LoadScene("StoryOne_Levels");
  launch.Frames(3, kFrame);
  SceneObject* player = engine.FindWithTag("Player");
  SceneObject* zombie = engine.FindTemplate("Zombie");
  if (!player || !zombie) return state.SkipWithError("the story level or the zombie did not load");
  const Vec3 at = player->transform.position();
  for (int i = 0; i < 30; ++i)
    engine.Copy(*zombie,
                at + Vec3(static_cast<float>(i % 6) * 1.8f - 4.5f, 0, 8 + static_cast<float>(i / 6) * 2.0f),
                YawRotation(180), player->parent());
  player->GetComponent<HealthComponent>()->IsTakingDamage = false;
  MaterialTable looks;
  Theme theme;
  std::string error;
  looks.Load(AssetsFolder() / "config" / "materials.json", &error);
  theme.Load(AssetsFolder() / "config" / "theme.json", &error);
  GameClient client(std::move(looks), std::move(theme), KeyBindings{});
  if (!client.Open(&error)) return state.SkipWithError(("no window: " + error).c_str());
  client.Attach(session);
  ScreenSettings::SetQualityLevel(ScreenSettings::kLowestQuality, true);
  launch.Frames(30, kFrame);
  for (auto _ : state) {
    engine.Frame(kFrame);
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  client.Detach();
}
BENCHMARK(BM_StoryFight)->Unit(benchmark::kMillisecond)->UseRealTime();


}  // namespace
}  // namespace outbreak
