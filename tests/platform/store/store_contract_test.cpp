// What every profile store must do, run against each kind of store.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

using store_testing::TempDir;

// A kind is a type with a static Make that returns a ready store. This one needs no file, and
// takes the folder only so that both kinds are called alike.
struct MemoryKind {
  static std::unique_ptr<ProfileStore> Make(const TempDir&) {
    return std::make_unique<MemoryStore>();
  }
};

// Drops the reason for a failed opening; the null store that results is caught in SetUp.
struct SqliteKind {
  static std::unique_ptr<ProfileStore> Make(const TempDir& dir) {
    return SqliteStore::Open(dir / "profile.db", {}).store;
  }
};

// Runs each test below once per kind, through the ProfileStore interface alone, so a test can't
// lean on what one store does differently.
template <typename Kind>
class StoreContractTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests
  // dereference store_ without checking it.
  void SetUp() override { ASSERT_NE(store_, nullptr); }

  // Declared before store_ because Make needs the folder, and so that the store is destroyed
  // before its folder is removed.
  TempDir dir_;
  std::unique_ptr<ProfileStore> store_ = Kind::Make(dir_);
};

class KindNames {
 public:
  // GoogleTest calls this for each type and puts the result in the test's name in place of a bare
  // index.
  template <typename Kind>
  static std::string GetName(int) {
    return std::is_same_v<Kind, MemoryKind> ? "Memory" : "Sqlite";
  }
};

using Kinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(StoreContractTest, Kinds, KindNames);

TYPED_TEST(StoreContractTest, NeverWrittenKeysReadZeroAndEmpty) {
  // The fixture is a template, so its members are found only through this->.
  ProfileStore& store = *this->store_;
  EXPECT_EQ(store.GetInt("Cash"), 0);
  EXPECT_EQ(store.GetString("PlayerName"), "");
  EXPECT_FALSE(store.HasInt("Cash"));
  EXPECT_FALSE(store.HasString("PlayerName"));
  EXPECT_TRUE(store.Entries().empty());
}

TYPED_TEST(StoreContractTest, ValuesComeBackExactlyAsWritten) {
  ProfileStore& store = *this->store_;
  // Both ends of the range and a negative number would show a narrowed or unsigned column.
  const std::vector<int32_t> numbers = {std::numeric_limits<int32_t>::min(), -10, 0, 1,
                                        std::numeric_limits<int32_t>::max()};
  for (int32_t number : numbers) {
    store.SetInt("Gold", number);
    EXPECT_EQ(store.GetInt("Gold"), number);
  }
  // The explicit length keeps the zero byte inside the text; without it the string would end after
  // "a". The empty text comes last so that the check after the loop looks at it.
  const std::vector<std::string> texts = {"Zoë the 🧟 slayer", std::string("a\0b", 3),
                                          "x'); DROP TABLE entries; --", ""};
  for (const std::string& text : texts) {
    store.SetString("PlayerName", text);
    EXPECT_EQ(store.GetString("PlayerName"), text);
  }
  // An empty string is a written entry, unlike a key never written.
  EXPECT_TRUE(store.HasString("PlayerName"));
}

TYPED_TEST(StoreContractTest, AKeyHoldsOneValueAndTheOtherKindReadsEmpty) {
  ProfileStore& store = *this->store_;
  store.SetInt("spin", 2);
  EXPECT_EQ(store.GetString("spin"), "");
  EXPECT_FALSE(store.HasString("spin"));

  // Digits that would fit an int32_t, so a store that converted text to a number would return
  // 1734567890 and not 0.
  store.SetString("spin", "1734567890");
  EXPECT_EQ(store.GetInt("spin"), 0);
  EXPECT_FALSE(store.HasInt("spin"));
  EXPECT_EQ(store.GetString("spin"), "1734567890");
  EXPECT_EQ(store.Entries().size(), 1u);
}

TYPED_TEST(StoreContractTest, KeysMatchOnlyWhenSpelledExactly) {
  ProfileStore& store = *this->store_;
  // The trailing blank is part of the key: the lookups below that drop it or change the case must
  // find nothing.
  store.SetInt("IsTutorial ", 4);
  store.SetInt("FirstRun", 3);
  EXPECT_EQ(store.GetInt("IsTutorial"), 0);
  EXPECT_EQ(store.GetInt("istutorial "), 0);
  EXPECT_EQ(store.GetInt("firstrun"), 0);
  // Must create a second entry; a store that ignored case would overwrite FirstRun and lose its 3.
  store.SetInt("firstrun", 1);
  EXPECT_EQ(store.GetInt("IsTutorial "), 4);
  EXPECT_EQ(store.GetInt("FirstRun"), 3);
}

TYPED_TEST(StoreContractTest, DeleteAllLeavesANeverUsedProfile) {
  ProfileStore& store = *this->store_;
  store.SetInt("Cash", 100);
  store.SetString("PlayerName", "Ana");
  store.DeleteAll();
  EXPECT_EQ(store.GetInt("Cash"), 0);
  EXPECT_EQ(store.GetString("PlayerName"), "");
  EXPECT_TRUE(store.Entries().empty());

  // The store has to stay usable after the wipe, not just empty.
  store.SetInt("Cash", 7);
  EXPECT_EQ(store.GetInt("Cash"), 7);
}

TYPED_TEST(StoreContractTest, EntriesListEveryEntrySortedByKey) {
  ProfileStore& store = *this->store_;
  // Written in reverse key order, so a store that listed entries as they were written would fail.
  // The two writes to Cash must give one entry, holding 250.
  store.SetInt("UnlockGun7", 3);
  store.SetString("LastSpinClick", "638400000000000000");
  store.SetInt("Cash", 1);
  store.SetInt("Cash", 250);

  const std::vector<ProfileEntry> entries = store.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "Cash");
  EXPECT_EQ(entries[0].value, ProfileValue(250));
  EXPECT_EQ(entries[1].key, "LastSpinClick");
  EXPECT_EQ(entries[1].value, ProfileValue(std::string("638400000000000000")));
  EXPECT_EQ(entries[2].key, "UnlockGun7");
  EXPECT_EQ(entries[2].value, ProfileValue(3));
}

}  // namespace
}  // namespace outbreak
