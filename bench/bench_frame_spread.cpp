// How even the frames of real play are, headless: the median, the 99th percentile and the worst
// of a minute of frames at 60 a second, each frame timed on its own.
//
//   BM_FrameSpreadStoryFight   story level 9 played by the bot from its start: the farmyard's
//                              waves, its checkpoints and its mutants.
//   BM_FrameSpreadEndless100   the endless level with a hundred zombies chasing a player who
//                              walks round in circles, never hurt, and kills one every half
//                              second: bodies go back to the pool, come out again and, once ten
//                              or fewer are left, a full wave of a hundred refills the field.
//
// "p50 ms", "p99 ms" and "worst ms" are over the minute; "p99/p50" is the spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_assets.h"
#include "bench/endless_level.h"
#include "bot/level_pilot.h"
#include "bot/level_run.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_input.h"
#include "platform/session/game_session.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMinute = 60 * 60;
constexpr int kStoryFightLevel = 9;
constexpr int kEndlessZombies = 100;
constexpr int kFramesPerKill = 30;
constexpr float kTurnPerFrame = 1;  // degrees: a circle of some 4 m at a walk

// Times each frame `frame` runs, for a minute or until it returns false.
template <class Frame>
std::vector<double> TimedMinute(Frame&& frame) {
  std::vector<double> ms;
  ms.reserve(kMinute);
  for (int i = 0; i < kMinute; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const bool goesOn = frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    if (!goesOn) break;
  }
  return ms;
}

void Report(benchmark::State& state, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
  state.counters["p50 ms"] = at(0.5);
  state.counters["p99 ms"] = at(0.99);
  state.counters["worst ms"] = ms.back();
  state.counters["p99/p50"] = at(0.99) / at(0.5);
  state.counters["frames"] = static_cast<double>(ms.size());
}

void BM_FrameSpreadStoryFight(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  for (auto _ : state) {
    GameSession session;
    const LevelPlan plan{kStoryFightLevel, false};
    AsAPlayerWhoCameThisFar(plan, session.store());
    Prefs::SetInt(keys::CurrentSelectedLevel, plan.level);
    Prefs::SetInt(keys::IsUpdated, 1);
    session.engine().LoadScene("StoryOne_Levels");
    session.Frames(2, kFrame);
    LevelPilot pilot(session);
    Report(state, TimedMinute([&] {
             pilot.Act();
             session.Frame(kFrame);
             pilot.Observe();
             return !pilot.outcome();
           }));
  }
}

void BM_FrameSpreadEndless100(benchmark::State& state) {
  for (auto _ : state) {
    GameSession session;
    std::string error;
    EnemyManager* manager = StartEndlessLevel(session.engine(), kEndlessZombies, &error);
    if (!manager) {
      state.SkipWithError(error.c_str());
      return;
    }
    ThirdPersonInput* input = WalkingUnhurtHero();
    int frame = 0;
    Report(state, TimedMinute([&] {
             input->CameraAngle += kTurnPerFrame;
             if (++frame % kFramesPerKill == 0)
               if (CharacterHealth* victim = LivingZombie(*manager)) victim->Deal(1e9f);
             session.Frame(kFrame);
             return true;
           }));
  }
}

BENCHMARK(BM_FrameSpreadStoryFight)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FrameSpreadEndless100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace outbreak
