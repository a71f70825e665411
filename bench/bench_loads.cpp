// The real scenes of assets/ loaded the way the game loads them, headless: a fresh game session
// each iteration, the scene asked for, and the frames that bring it in and run its starts (a
// level's root shown, its navigation mesh in place, its waves spawned). Each iteration is the
// load a player waits through.
//
// The first load of a scene bakes its level's navigation mesh and keeps it in a cache folder
// made for the run; every measured one reads it back from that folder, as a later run of the
// game does. The "Baking" cases bake it every time, as the game did before it kept them. Scene
// and template files are parsed once a run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench/bench_assets.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/nav/nav_mesh_cache.h"
#include "platform/session/game_session.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEndlessRequested = 100;

struct LoadCase {
  const char* scene;
  int level;  // the selected level, or -1 for none
  bool endless;
  bool baking = false;  // the mesh baked every time, nothing kept
};

// Where the baked meshes go for the run: a folder of its own, gone at the end.
class CacheFolder {
 public:
  CacheFolder()
      : folder_(std::filesystem::temp_directory_path() /
                ("outbreak-bench-navmesh-" + std::to_string(std::random_device{}()))) {
    NavMeshCache::UseFolder(folder_);
  }
  ~CacheFolder() {
    NavMeshCache::UseFolder(std::nullopt);
    NavMeshCache::ForgetThisRun();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

// One load, until the scene is in and its starts have run; false when it did not come in.
bool Load(const LoadCase& c) {
  GameSession session;
  if (c.level >= 0) Prefs::SetInt(keys::CurrentSelectedLevel, c.level);
  if (c.endless) Prefs::SetInt(keys::UnlimitedLevel, kEndlessRequested);
  session.engine().LoadScene(c.scene);
  session.Frames(2, kFrame);
  return session.engine().sceneName() == c.scene;
}

void BM_SceneLoad(benchmark::State& state, LoadCase c) {
  SceneFiles::Install(AssetsFolder());
  CacheFolder cache;
  if (!Load(c)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  // Baking: nothing is kept between loads, so each bakes its mesh as the first run does.
  if (c.baking) NavMeshCache::UseFolder(std::nullopt);
  for (auto _ : state) {
    NavMeshCache::ForgetThisRun();  // read back from the folder, as a fresh run would
    benchmark::DoNotOptimize(Load(c));
  }
}

BENCHMARK_CAPTURE(BM_SceneLoad, Splash, LoadCase{"Splash", -1, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, Menus, LoadCase{"Menus", -1, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, StoryLevel2, LoadCase{"StoryOne_Levels", 2, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, StoryLevel9, LoadCase{"StoryOne_Levels", 9, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, GamePlayEndless, LoadCase{"GamePlay", 9, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, Arena, LoadCase{"Arena", -1, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, StoryLevel2Baking, LoadCase{"StoryOne_Levels", 2, false, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, GamePlayEndlessBaking, LoadCase{"GamePlay", 9, true, true})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace outbreak
