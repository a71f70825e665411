/*
 * Tests the static Prefs calls, which pass reads and writes on to the store chosen with Use, or to
 * a memory profile shared by the process when that is null. The tests switch between the two and
 * look into the store directly to see where a value went.
 */
#include "platform/store/prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/store/memory_store.h"

namespace outbreak {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  // A test's own MemoryStore is gone once its body ends, so Prefs must stop pointing to it.
  void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, WithoutAStoreAProcessWideMemoryProfileAnswers) {
  Prefs::Use(nullptr);
  Prefs::SetInt("Cash", 30);
  Prefs::SetString("PlayerName", "Ana");
  EXPECT_EQ(Prefs::GetInt("Cash"), 30);
  EXPECT_EQ(Prefs::GetString("PlayerName"), "Ana");
  EXPECT_EQ(&Prefs::Store(), &Prefs::Store());
  // The shared profile outlives the test; what is left in it would show up in later ones.
  Prefs::DeleteAll();
  EXPECT_EQ(Prefs::GetInt("Cash"), 0);
}

TEST_F(PrefsTest, EveryCallGoesToTheStoreInUse) {
  Prefs::Use(nullptr);
  Prefs::SetInt("Cash", 1);
  MemoryStore mine;
  Prefs::Use(&mine);
  EXPECT_EQ(Prefs::GetInt("Cash"), 0);
  Prefs::SetInt("Gold", 8);
  Prefs::SetString("PlayerName", "Bo");
  EXPECT_EQ(mine.GetInt("Gold"), 8);
  EXPECT_EQ(mine.GetString("PlayerName"), "Bo");

  Prefs::Use(nullptr);
  EXPECT_EQ(Prefs::GetInt("Cash"), 1);
  EXPECT_EQ(Prefs::GetInt("Gold"), 0);
  Prefs::DeleteAll();
}

struct Addition {
  int32_t stored;
  int64_t amount;
  int32_t left;
};

// Every count and balance of the profile changes through AddInt: it stops at the ends of the
// integer range instead of wrapping (undefined behaviour in the game's own arithmetic).
TEST_F(PrefsTest, AdditionsStopAtTheEndsOfTheIntegerRange) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
  // The amount has 64 bits, so adding 5 to its largest value would overflow even there, and the
  // result must still be top. The last case stays in range: 2147483647 - 2147483648 = -1.
  const Addition cases[] = {
      {20, 30, 50},         {20, -30, -10},        {top - 50, 50, top},
      {top - 10, 50, top},  {top, 2, top},         {bottom, -1, bottom},
      {bottom + 1, -5, bottom}, {5, std::numeric_limits<int64_t>::max(), top},
      {5, std::numeric_limits<int64_t>::min(), bottom}, {top, bottom, -1},
  };
  MemoryStore mine;
  Prefs::Use(&mine);
  for (const Addition& c : cases) {
    mine.SetInt("Cash", c.stored);
    EXPECT_EQ(Prefs::AddInt("Cash", c.amount), c.left) << c.stored << " + " << c.amount;
    EXPECT_EQ(mine.GetInt("Cash"), c.left) << c.stored << " + " << c.amount;
  }
}

}  // namespace
}  // namespace outbreak
