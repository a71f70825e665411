// The profile's costs as the game pays them: an integer write (a queued commit), how long it takes
// to be durable, and reads, which come from memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/prefs.h"
#include "platform/store/sqlite_store.h"

namespace outbreak {
namespace {

namespace fs = std::filesystem;

// A profile file in a fresh temporary folder, filled like a player's a few levels in.
class BenchProfile {
 public:
  // Either early return leaves store_ null, so each benchmark tests store() before its loop.
  BenchProfile() {
    std::string pattern = fs::temp_directory_path() / "outbreak-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    store_ = SqliteStore::Open(dir_ / "profile.db", {}).store;
    if (!store_) return;
    // With the clothes and the three single keys below, the profile holds 19 * 2 + 5 * 12 + 3 =
    // 101 entries.
    for (int i = 0; i < 19; ++i) {
      store_->SetInt("UnlockGun" + std::to_string(i), 3);
      store_->SetInt("GunPower" + std::to_string(i), 10 + i);
    }
    for (const char* family : {"BuyCloths", "BuyGlasses", "BuyHat", "BuyMask", "BuyPants"}) {
      for (int i = 0; i < 12; ++i) store_->SetInt(family + std::to_string(i), i % 2 ? 3 : 0);
    }
    store_->SetInt("Cash", 2500);
    store_->SetInt("CurrentSelectedLevel", 4);
    store_->SetString("PlayerName", "Survivor");
  }
  ~BenchProfile() {
    // Members are destroyed only after this body has run, so the store is closed by hand before
    // its folder is deleted.
    store_.reset();
    std::error_code ignored;
    // dir_ is empty when no temporary folder could be made, and then there is nothing to delete.
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  // Null when the folder or the store could not be opened; the profile keeps ownership.
  SqliteStore* store() const { return store_.get(); }

 private:
  fs::path dir_;
  std::unique_ptr<SqliteStore> store_;
};

void BM_SqliteWriteInt(benchmark::State& state) {
  BenchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open a profile file");
  int32_t cash = 0;
  // The value changes with each write (2500 at first, then 1, 2, 3), so none of them repeats what
  // is stored.
  for (auto _ : state) profile.store()->SetInt("Cash", ++cash);
}
BENCHMARK(BM_SqliteWriteInt);

// How long a write takes to be on the disk, proof against a power cut: committed by the store's
// thread, then synced by a checkpoint of the other. The game never waits for this; it is how much
// a power cut can take.
void BM_SqliteWriteUntilDurable(benchmark::State& state) {
  BenchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open a profile file");
  int32_t cash = 0;
  for (auto _ : state) {
    profile.store()->SetInt("Cash", ++cash);
    if (!profile.store()->Flush(std::chrono::seconds(10)))
      return state.SkipWithError("the write did not reach the disk");
  }
}
BENCHMARK(BM_SqliteWriteUntilDurable)->Unit(benchmark::kMicrosecond);

// The profile's share of a frame as a level pays it: most frames write nothing, every tenth a
// counter (a kill's pay), and every 300th a level's end, a dozen keys at once. Reported are the
// mean, the 99th and 99.9th percentiles and the worst of that share over the frames; the gap
// between frames is idle, as a frame waiting for its vsync is.
void BM_ProfileShareOfAFrame(benchmark::State& state) {
  BenchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open a profile file");
  using Clock = std::chrono::steady_clock;
  std::vector<double> shares;
  int64_t frame = 0;
  int32_t cash = 0;
  for (auto _ : state) {
    ++frame;
    const Clock::time_point start = Clock::now();
    if (frame % 300 == 0) {
      for (int i = 0; i < 12; ++i)
        profile.store()->SetInt("LevelResult" + std::to_string(i), ++cash);
    } else if (frame % 10 == 0) {
      profile.store()->SetInt("Cash", ++cash);
    }
    shares.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    // The rest of the frame, when the disk is free to work.
    const Clock::time_point idle = Clock::now() + std::chrono::microseconds(200);
    while (Clock::now() < idle) {
    }
  }
  std::sort(shares.begin(), shares.end());
  double sum = 0;
  for (double share : shares) sum += share;
  state.counters["mean_us"] = shares.empty() ? 0 : sum / static_cast<double>(shares.size());
  state.counters["p99_us"] = shares.empty() ? 0 : shares[shares.size() * 99 / 100];
  state.counters["p999_us"] = shares.empty() ? 0 : shares[shares.size() * 999 / 1000];
  state.counters["max_us"] = shares.empty() ? 0 : shares.back();
}
BENCHMARK(BM_ProfileShareOfAFrame)->Iterations(30000)->Unit(benchmark::kMicrosecond);

void BM_SqliteReadInt(benchmark::State& state) {
  BenchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open a profile file");
  // DoNotOptimize keeps the compiler from dropping a read whose result is not used.
  for (auto _ : state) benchmark::DoNotOptimize(profile.store()->GetInt("CurrentSelectedLevel"));
}
BENCHMARK(BM_SqliteReadInt);

void BM_SqliteReadString(benchmark::State& state) {
  BenchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open a profile file");
  for (auto _ : state) benchmark::DoNotOptimize(profile.store()->GetString("PlayerName"));
}
BENCHMARK(BM_SqliteReadString);

// The way game code reads: through the static access point.
void BM_PrefsReadInt(benchmark::State& state) {
  BenchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open a profile file");
  Prefs::Use(profile.store());
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("CurrentSelectedLevel"));
  // Prefs was handed a plain pointer to a store that `profile` destroys on return, so it is taken
  // back first.
  Prefs::Use(nullptr);
}
BENCHMARK(BM_PrefsReadInt);

}  // namespace
}  // namespace outbreak
