#include "platform/store/prefs.h"

#include <gtest/gtest.h>

#include "platform/store/memory_store.h"

namespace outbreak {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, WithoutAStoreAProcessWideMemoryProfileAnswers) {
  Prefs::Use(nullptr);
  Prefs::SetInt("Cash", 30);
  Prefs::SetString("PlayerName", "Ana");
  EXPECT_EQ(Prefs::GetInt("Cash"), 30);
  EXPECT_EQ(Prefs::GetString("PlayerName"), "Ana");
  EXPECT_EQ(&Prefs::Store(), &Prefs::Store());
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

}  // namespace
}  // namespace outbreak
