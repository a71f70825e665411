// What the keys' focus costs the hands once a frame in a fight: GameInput::Apply on the running
// level's HUD with the focus hidden (a mouse player) and shown (a player who came from the menus
// by keys), where every frame lays the screen out to see whether the keys navigate.
#include <benchmark/benchmark.h>

#include <SDL2/SDL_keycode.h>

#include "bench/bench_assets.h"
#include "platform/engine/scene_file.h"
#include "platform/input/game_input.h"
#include "platform/kit/third_person_input.h"
#include "platform/session/game_session.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_HandsApplyInAFight(benchmark::State& state) {
  const bool shown = state.range(0) != 0;
  SceneFiles::Install(AssetsFolder());
  GameSession game({nullptr, 1});
  // A key in a scene with no one to control shows the focus, and it stays shown in the level.
  if (shown) game.input().Send(InputEvent::Key({KeyTrigger::Kind::Key, SDLK_TAB}, true));
  Prefs::SetInt(keys::CurrentSelectedLevel, 2);
  game.engine().LoadScene("GamePlay");
  game.Frames(30, kFrame);
  if (!ThirdPersonInput::Controlled(game.engine()))
    return state.SkipWithError("the GamePlay scene of assets/ started no one to control");
  for (auto _ : state) game.input().Apply(kFrame);
}
BENCHMARK(BM_HandsApplyInAFight)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
