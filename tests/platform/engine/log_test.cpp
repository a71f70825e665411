#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace outbreak {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  void TearDown() override { Log::Clear(); }
  static void WriteNumbered(uint64_t from, uint64_t to) {
    for (uint64_t n = from; n < to; ++n) Log::Write("line " + std::to_string(n));
  }
};

// A game left running writes lines for hours: only the recent ones stay, numbered as written.
TEST_F(LogTest, KeepsOnlyTheMostRecentLines) {
  WriteNumbered(0, Log::kMaxKept * 3 + 5);
  EXPECT_EQ(Log::Lines().size(), Log::kMaxKept);
  EXPECT_EQ(Log::End(), Log::kMaxKept * 3 + 5);
  EXPECT_EQ(Log::FirstKept(), Log::kMaxKept * 2 + 5);
  EXPECT_EQ(Log::Lines().front(), "line " + std::to_string(Log::FirstKept()));
  EXPECT_EQ(Log::Lines().back(), "line " + std::to_string(Log::End() - 1));
}

// A script's `expect log` sees every line of its run up to a generous window of unread lines, and
// lets go of what it has read.
TEST_F(LogTest, AReaderKeepsEveryLineItHasNotRead) {
  WriteNumbered(0, 10);
  std::optional<LogReader> reader(std::in_place);
  EXPECT_EQ(reader->position(), 10u);
  WriteNumbered(10, Log::kMaxKept * 2);
  EXPECT_EQ(Log::FirstKept(), 10u) << "held from the reader's place on";
  EXPECT_EQ(Log::Lines().front(), "line 10");

  reader->MoveTo(Log::kMaxKept + 500);
  EXPECT_EQ(Log::FirstKept(), Log::kMaxKept) << "what it read goes, the recent lines stay";
  reader.reset();
  WriteNumbered(Log::kMaxKept * 2, Log::kMaxKept * 2 + 1);
  EXPECT_EQ(Log::Lines().size(), Log::kMaxKept);

  // A new log is read from its start.
  LogReader next;
  Log::Clear();
  EXPECT_EQ(next.position(), 0u);
  Log::Write("first");
  EXPECT_EQ(Log::Lines().front(), "first");
}

// A reader that never reads, a script that runs for hours without `expect log`, holds the last
// kMaxUnread lines and no more: what it can still read starts there.
TEST_F(LogTest, AReaderThatNeverReadsHoldsABoundedWindow) {
  LogReader reader;
  WriteNumbered(0, Log::kMaxUnread + 7);
  EXPECT_EQ(Log::Lines().size(), Log::kMaxUnread);
  EXPECT_EQ(Log::Lines().front(), "line 7");
  EXPECT_EQ(reader.position(), 7u);
  WriteNumbered(Log::kMaxUnread + 7, Log::kMaxUnread * 2);
  EXPECT_EQ(Log::Lines().size(), Log::kMaxUnread);
  EXPECT_EQ(Log::Lines().back(), "line " + std::to_string(Log::kMaxUnread * 2 - 1));
}

}  // namespace
}  // namespace outbreak
