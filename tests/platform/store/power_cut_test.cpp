// A power cut may take what the disk was never told to keep, and nothing else: every write the
// store counts as durable is there after any cut, and the file opens as a sound profile.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/power_cut_vfs.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

using store_testing::PowerCutVfs;
using store_testing::TempDir;

constexpr int kKeys = 7;
constexpr int kCuts = 1000;

std::string KeyOf(int write) {
  return "Key" + std::to_string(write % kKeys);
}

// The game writes on, the store syncs behind it, and the power goes at a thousand moments of
// that: after a write, in the middle of a burst, while a checkpoint runs.
TEST(PowerCut, EveryDurableWriteSurvivesAThousandCuts) {
  TempDir dir;
  PowerCutVfs vfs;
  SqliteStore::Opening opening =
      SqliteStore::Open(dir / "profile.db", {}, SqliteStore::Access::ReadWrite, PowerCutVfs::kName);
  ASSERT_NE(opening.store, nullptr) << opening.reason;
  SqliteStore& store = *opening.store;

  // Writes are numbered from 1; write n puts n under KeyOf(n) and as the Cash.
  int32_t written = 0;
  auto write = [&] {
    ++written;
    store.SetInt(KeyOf(written), written);
    store.SetInt("Cash", written);
  };
  for (int cut = 0; cut < kCuts; ++cut) {
    const int burst = 1 + cut % 13;
    for (int i = 0; i < burst; ++i) write();
    if (cut % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300 * (cut % 7)));
    // Two store writes a number: what is durable of them is known before the cut, so the cut
    // holds at least that.
    const auto durable = static_cast<int32_t>(store.progress().durable / 2);
    TempDir image;
    vfs.CutInto(image.path(), static_cast<uint32_t>(cut));

    SCOPED_TRACE("cut " + std::to_string(cut) + ", durable up to " + std::to_string(durable) +
                 " of " + std::to_string(written));
    SqliteStore::Opening after = SqliteStore::Open(image / "profile.db", {});
    ASSERT_EQ(after.failure, SqliteStore::Failure::None) << after.reason;
    const int32_t cash = after.store->GetInt("Cash");
    ASSERT_GE(cash, durable);
    ASSERT_LE(cash, written);
    for (int k = 0; k < kKeys; ++k) {
      // The last number the key got by the durable point must be there, or a later one.
      int32_t last = durable;
      while (last > 0 && last % kKeys != k) --last;
      const std::string key = "Key" + std::to_string(k);
      ASSERT_GE(after.store->GetInt(key), last) << key;
    }
  }
  // Once flushed, a cut takes nothing at all.
  ASSERT_TRUE(store.Flush(std::chrono::seconds(5)));
  TempDir image;
  vfs.CutInto(image.path(), 7);
  EXPECT_EQ(SqliteStore::Open(image / "profile.db", {}).store->GetInt("Cash"), written);
}

}  // namespace
}  // namespace outbreak
