// A player's progress must survive the game being killed at any instant: every write the store
// says it committed is in the file, and the file opens without complaint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/profile_file.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

using store_testing::TempDir;

// Writes increasing values forever and tells the parent each one whose writes are committed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int out) {
  auto store = SqliteStore::Open(path, {}).store;
  if (!store) _exit(3);
  for (int32_t i = 1;; ++i) {
    store->SetInt("Cash", i);
    store->SetString("LastSpinClick", std::to_string(i));
    // Two writes a value: the committed count says how many values are wholly in.
    const auto committed = static_cast<int32_t>(store->progress().committed / 2);
    if (write(out, &committed, sizeof committed) != static_cast<ssize_t>(sizeof committed))
      _exit(4);
  }
}

int32_t DrainLast(int in, int32_t last, int32_t until) {
  int32_t value = 0;
  while (last < until && read(in, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
    last = value;
  }
  return last;
}

struct KillMoment {
  int32_t afterValue;    // how far the writer gets first
  useconds_t extraWait;  // then this long more, to land at a different point of a write
};

TEST(SqliteStoreDurability, AKilledWriterKeepsEveryReturnedWrite) {
  const std::vector<KillMoment> moments = {{1, 0}, {40, 13}, {300, 57}, {1200, 5}, {2500, 101}};
  for (const KillMoment& moment : moments) {
    SCOPED_TRACE("killed after value " + std::to_string(moment.afterValue));
    TempDir dir;
    const std::filesystem::path path = dir / "profile.db";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      WriteUntilKilled(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);

    int32_t last = DrainLast(pipeEnds[0], 0, moment.afterValue);
    usleep(moment.extraWait);
    kill(child, SIGKILL);
    // What was reported before the kill is still in the pipe; read to its end.
    last = DrainLast(pipeEnds[0], last, INT32_MAX);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
    ASSERT_GE(last, moment.afterValue);

    std::vector<std::string> reports;
    auto store = OpenProfile(path, [&](const std::string& line) { reports.push_back(line); });
    EXPECT_THAT(reports, ::testing::IsEmpty());
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_GE(store->GetInt("Cash"), last);
    EXPECT_GE(std::stoll("0" + store->GetString("LastSpinClick")), last);
  }
}

}  // namespace
}  // namespace outbreak
