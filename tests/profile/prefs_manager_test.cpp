/*
 * Pins the link between PrefsManager's accessors and the keys in saved profiles. The fixture
 * points the global Prefs at a fresh MemoryStore, so a test can write through an accessor and look
 * at the raw entry, or plant an entry and read it through the accessor. Two tables pair accessors
 * with literal keys and drive both the parameterized tests and the wipe test. The rest covers
 * near-identical keys, gold arithmetic at the ends of its range, and the spelling of key constants
 * used directly.
 */
#include "profile/prefs_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty store and no order
// between tests matters.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::Use(&store_); }
  // Prefs holds a plain pointer to store_, which is about to be destroyed, so it is cleared first.
  void TearDown() override { Prefs::Use(nullptr); }

  MemoryStore store_;
};

// Each accessor pair with the literal key that players' saved profiles use.
struct IntAccessor {
  // Becomes part of the generated test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  // Plain function pointers, so indexed accessors are wrapped in lambdas that capture nothing and
  // fix the index.
  int (*get)();
  void (*set)(int);
  // Written out as a literal and not taken from the keys constants, so that a changed constant
  // makes the test fail.
  const char* key;
};

// GoogleTest finds this by argument type and shows the name in failures where it would otherwise
// dump the struct's bytes.
void PrintTo(const IntAccessor& a, std::ostream* out) {
  *out << a.name;
}

using PM = PrefsManager;

// Several keys differ from their accessor's name and must stay so, or saved values would no longer
// be found: Tutorial keeps a trailing blank, CurrentWeapon is saved as "currentWeaspon",
// PowerOfGun7 as "GunPower7" and Cloths3 as "BuyCloths3". Indexed accessors are sampled, with
// one-digit and two-digit indexes for UnlockGun and PowerOfGun. A new row is picked up by the
// accessor test and the wipe test alike.
const IntAccessor kIntAccessors[] = {
    {"FirstRun", PM::GetFirstRun, PM::SetFirstRun, "FirstRun"},
    {"Tutorial", PM::GetTutorial, PM::SetTutorial, "IsTutorial "},
    {"IsGDPRSet", PM::GetIsGDPRSet, PM::SetIsGDPRSet, "IsGDPRSet"},
    {"GDPRValue", PM::GetGDPRValue, PM::SetGDPRValue, "GDPRValue"},
    {"AmbientSound", PM::GetAmbientSound, PM::SetAmbientSound, "AmbientSound"},
    {"AmbientMusic", PM::GetAmbientMusic, PM::SetAmbientMusic, "AmbientMusic"},
    {"AmbientColor", PM::GetAmbientColor, PM::SetAmbientColor, "AmbientColor"},
    {"Quality", PM::GetQuality, PM::SetQuality, "Quality"},
    {"Resolution", PM::GetResolution, PM::SetResolution, "Resolution"},
    {"IsPlayerNameSet", PM::GetIsPlayerNameSet, PM::SetIsPlayerNameSet, "IsPlayerNameSet"},
    {"Cash", PM::GetCash, PM::SetCash, "Cash"},
    {"Gold", PM::GetGold, PM::SetGold, "Gold"},
    {"CurrentLevelOfStoryOne", PM::GetCurrentLevelOfStoryOne, PM::SetCurrentLevelOfStoryOne,
     "CurrentLevelOfStoryOne"},
    {"CurrentSelectedLevel", PM::GetCurrentSelectedLevel, PM::SetCurrentSelectedLevel,
     "CurrentSelectedLevel"},
    {"CurrentlySelectedGun", PM::GetCurrentlySelectedGun, PM::SetCurrentlySelectedGun,
     "CurrentlySelectedGun"},
    {"UnlockGun0", [] { return PM::GetUnlockGun(0); }, [](int v) { PM::SetUnlockGun(0, v); },
     "UnlockGun0"},
    {"UnlockGun7", [] { return PM::GetUnlockGun(7); }, [](int v) { PM::SetUnlockGun(7, v); },
     "UnlockGun7"},
    {"UnlockGun10", [] { return PM::GetUnlockGun(10); }, [](int v) { PM::SetUnlockGun(10, v); },
     "UnlockGun10"},
    {"PowerOfGun7", [] { return PM::GetPowerOfGun(7); }, [](int v) { PM::SetPowerOfGun(7, v); },
     "GunPower7"},
    {"PowerOfGun18", [] { return PM::GetPowerOfGun(18); }, [](int v) { PM::SetPowerOfGun(18, v); },
     "GunPower18"},
    {"GunsLock4", [] { return PM::GetGunsLock("4"); }, [](int v) { PM::SetGunsLock(v, "4"); },
     "GunsLock4"},
    {"CurrentWeapon", PM::GetCurrentWeapon, PM::SetCurrentWeapon, "currentWeaspon"},
    {"GoToWeaponsStore", PM::GetGoToWeaponsStore, PM::SetGoToWeaponsStore, "GoToWeaponsStore"},
    {"RateGame", PM::GetRateGame, PM::SetRateGame, "RateGame"},
    {"AxePress", PM::GetAxepress, PM::SetAxePress, "AxePress"},
    {"LastProgression", PM::GetLastProgression, PM::SetLastProgression, "LastProgression"},
    {"MenuTutorial", PM::GetMenuTutorial, PM::SetMenuTutorial, "MenuTutorial"},
    {"CurrentlySelectedPlayer", PM::GetCurrentlySelectedPlayer, PM::SetCurrentlySelectedPlayer,
     "CurrentSelectedPlayer"},
    {"UnlockPlayer2", [] { return PM::GetUnlockPlayer(2); },
     [](int v) { PM::SetUnlockPlayer(2, v); }, "UnlockPlayer2"},
    {"Cloths3", [] { return PM::GetCloths(3); }, [](int v) { PM::SetCloths(3, v); }, "BuyCloths3"},
    {"Glasses1", [] { return PM::GetGlasses(1); }, [](int v) { PM::SetGlasses(1, v); },
     "BuyGlasses1"},
    {"Hat12", [] { return PM::GetHat(12); }, [](int v) { PM::SetHat(12, v); }, "BuyHat12"},
    {"Mask0", [] { return PM::GetMask(0); }, [](int v) { PM::SetMask(0, v); }, "BuyMask0"},
    {"Pants5", [] { return PM::GetPants(5); }, [](int v) { PM::SetPants(5, v); }, "BuyPants5"},
    {"Shoes20", [] { return PM::GetShoes(20); }, [](int v) { PM::SetShoes(20, v); }, "BuyShoes20"},
    {"CurrentCloths", PM::GetCurrentCloths, PM::SetCurrentCloths, "CurrentCloths"},
    {"CurrentGlasses", PM::GetCurrentGlasses, PM::SetCurrentGlasses, "CurrentGlasses"},
    {"CurrentHat", PM::GetCurrentHat, PM::SetCurrentHat, "CurrentHat"},
    {"CurrentMask", PM::GetCurrentMask, PM::SetCurrentMask, "CurrentMask"},
    {"CurrentPants", PM::GetCurrentPants, PM::SetCurrentPants, "CurrentPants"},
    {"CurrentShoes", PM::GetCurrentShoes, PM::SetCurrentShoes, "CurrentShoes"},
    {"Spin", PM::GetSpin, PM::SetSpin, "spin"},
};

// The same pairing for text entries; the setter takes a view and the getter returns its own
// string.
struct StringAccessor {
  const char* name;
  std::string (*get)();
  void (*set)(std::string_view);
  const char* key;
};

void PrintTo(const StringAccessor& a, std::ostream* out) {
  *out << a.name;
}

const StringAccessor kStringAccessors[] = {
    {"PlayerName", PM::GetPlayerName, PM::SetPlayerName, "PlayerName"},
    {"LastSpinClick", PM::GetLastSpinClick, PM::SetLastSpinClick, "LastSpinClick"},
};

// Joins the profile fixture with a table row, so each row runs as a separate test on its own empty
// store.
class IntAccessorTest : public ProfileTest, public ::testing::WithParamInterface<IntAccessor> {};

TEST_P(IntAccessorTest, WritesAndReadsExactlyItsKey) {
  const IntAccessor& a = GetParam();
  // Also shows that a key never written reads 0; the single entry counted below shows that this
  // read stored nothing.
  EXPECT_EQ(a.get(), 0);

  a.set(-17);
  const std::vector<ProfileEntry> entries = store_.Entries();
  // Exactly one entry means the setter touched its own key and no other. The check is fatal
  // because entries[0] is read next.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, a.key);
  EXPECT_EQ(entries[0].value, ProfileValue(-17));

  // Nothing is cached: a change made straight in the store is what the getter returns.
  store_.SetInt(a.key, 3);
  EXPECT_EQ(a.get(), 3);
}

// Names each test after its row, so a failure shows the accessor and not just a position in the
// table.
INSTANTIATE_TEST_SUITE_P(Keys, IntAccessorTest, ::testing::ValuesIn(kIntAccessors),
                         [](const auto& info) { return std::string(info.param.name); });

class StringAccessorTest : public ProfileTest,
                           public ::testing::WithParamInterface<StringAccessor> {};

TEST_P(StringAccessorTest, WritesAndReadsExactlyItsKey) {
  const StringAccessor& a = GetParam();
  EXPECT_EQ(a.get(), "");

  // Eighteen digits, too many for an int32_t, so the value survives only if it is kept as text.
  a.set("638712345678901234");
  const std::vector<ProfileEntry> entries = store_.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, a.key);
  EXPECT_EQ(entries[0].value, ProfileValue(std::string("638712345678901234")));

  // Changed behind the accessor's back, so a getter that cached the earlier text would fail.
  store_.SetString(a.key, "Ana");
  EXPECT_EQ(a.get(), "Ana");
}

INSTANTIATE_TEST_SUITE_P(Keys, StringAccessorTest, ::testing::ValuesIn(kStringAccessors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, TutorialStepLivesUnderTheKeyWithTheTrailingBlank) {
  // Plants a neighbour without the blank. It must keep its 6 while the accessor writes 4 to the
  // key with the blank.
  store_.SetInt("IsTutorial", 6);
  PM::SetTutorial(4);
  EXPECT_EQ(PM::GetTutorial(), 4);
  EXPECT_EQ(store_.GetInt("IsTutorial "), 4);
  EXPECT_EQ(store_.GetInt("IsTutorial"), 6);
}

TEST_F(ProfileTest, FirstRunAndGunPowerSeedingFlagAreIndependent) {
  // The two keys differ only in case: setting one must leave the other at 0, and writing 1 to the
  // other must leave this one at 3.
  PM::SetFirstRun(3);
  EXPECT_EQ(store_.GetInt("firstrun"), 0);
  store_.SetInt("firstrun", 1);
  EXPECT_EQ(PM::GetFirstRun(), 3);
}

TEST_F(ProfileTest, SetGunsLockTakesTheValueFirstAndTheSuffixText) {
  // The value comes before the suffix, the reverse of the indexed setters such as SetUnlockGun.
  // Mixing the two up would write "GunsLock1", which the last check rules out.
  PM::SetGunsLock(1, "4");
  EXPECT_EQ(store_.GetInt("GunsLock4"), 1);
  EXPECT_FALSE(store_.HasInt("GunsLock1"));
}

// One row of the gold table: the balance before, the amount taken, and the balance expected after.
// A negative amount adds gold.
struct Deduction {
  int32_t gold;
  int deduct;
  int32_t left;
};

void PrintTo(const Deduction& d, std::ostream* out) {
  *out << d.gold << " - " << d.deduct << " = " << d.left;
}

class DeductGoldTest : public ProfileTest, public ::testing::WithParamInterface<Deduction> {};

// No balance check: callers check first, and an unchecked deduction goes below zero.
TEST_P(DeductGoldTest, SubtractsWithoutCheckingTheBalance) {
  // Set and read straight in the store, so DeductGold is the only accessor involved.
  store_.SetInt("Gold", GetParam().gold);
  PM::DeductGold(GetParam().deduct);
  EXPECT_EQ(store_.GetInt("Gold"), GetParam().left);
}

// In the last row 0 minus the lowest int32_t would be 2147483648, one more than the type can hold,
// so the result stops at 2147483647. Negating the amount in 32 bits would already overflow there.
INSTANTIATE_TEST_SUITE_P(Balances, DeductGoldTest,
                         ::testing::Values(Deduction{20, 30, -10}, Deduction{100, 30, 70},
                                           Deduction{0, 0, 0}, Deduction{5, -3, 8},
                                           // The ends of the range hold: a debt never wraps
                                           // round into a fortune, nor a refund into a debt.
                                           Deduction{std::numeric_limits<int32_t>::min(), 1,
                                                     std::numeric_limits<int32_t>::min()},
                                           Deduction{std::numeric_limits<int32_t>::max(), -5,
                                                     std::numeric_limits<int32_t>::max()},
                                           Deduction{0, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()}));

TEST_F(ProfileTest, DeleteAllDataLeavesEveryKeyNeverWritten) {
  for (const IntAccessor& a : kIntAccessors) a.set(3);
  for (const StringAccessor& a : kStringAccessors) a.set("x");
  // These two keys have no row in the tables, so a wipe that went only through the listed
  // accessors would leave them behind.
  store_.SetInt("myCurrentlevel", 4);
  store_.SetInt("UnlimitedLevel", 101);

  PM::DeleteAllData();

  // Looks at the store before the getters do, since a leftover entry holding 0 or empty text would
  // read as if never written.
  EXPECT_TRUE(store_.Entries().empty());
  for (const IntAccessor& a : kIntAccessors) EXPECT_EQ(a.get(), 0) << a.name;
  for (const StringAccessor& a : kStringAccessors) EXPECT_EQ(a.get(), "") << a.name;
}

// No padding and no separator, so 7 and 10 give endings of different length. The last case passes
// the suffix as text, which is appended as it stands.
TEST(FamilyKey, AppendsThePlainDecimalIndex) {
  EXPECT_EQ(keys::FamilyKey(keys::UnlockGun, 7), "UnlockGun7");
  EXPECT_EQ(keys::FamilyKey(keys::UnlockGun, 10), "UnlockGun10");
  EXPECT_EQ(keys::FamilyKey(keys::GunPower, 0), "GunPower0");
  EXPECT_EQ(keys::FamilyKey(keys::BuyHat, 12), "BuyHat12");
  EXPECT_EQ(keys::FamilyKey(keys::GunsLock, "4"), "GunsLock4");
}

// The keys other screens use directly, against the literals saved profiles hold: a slip in one
// of these would silently start every player over on that entry.
TEST(ProfileKeys, DirectKeysAreSpelledAsSaved) {
  const std::pair<std::string_view, const char*> spelled[] = {
      {keys::myCurrentlevel, "myCurrentlevel"},
      {keys::UnlimitedLevel, "UnlimitedLevel"},
      {keys::comming_From_Pause, "comming_From_Pause"},
      {keys::openlevelSelection, "openlevelSelection"},
      {keys::HealthQuantity, "HealthQuantity"},
      {keys::BombQuantity, "BombQuantity"},
      {keys::BuyMoney, "BuyMoney"},
      {keys::firstrun, "firstrun"},
      {keys::optionalGunPrimary, "optionalGunPrimary"},
      {keys::optionalGunSecondary, "optionalGunSecondary"},
      {keys::primaryGunPower, "primaryGunPower"},
      {keys::SecondaryGunPower, "SecondaryGunPower"},
      {keys::CurrntPowerofGun, "CurrntPowerofGun"},
      {keys::CurrentGunForUpdate, "CurrentGunForUpdate"},
      {keys::IsUpdated, "IsUpdated"},
      {keys::currentEquippedGun, "currentEquippedGun"},
      {keys::myGuns, "myGuns"},
      {keys::gernadeTutorial, "gernadeTutorial"},
      {keys::weaponsTutorial, "weaponsTutorial"},
      {keys::levelSelectionTutorial, "levelSelectionTutorial"},
      {keys::Selectable, "Selectable"},
      {keys::tutorialoff, "tutorialoff"},
      {keys::TimerFirstRun, "TimerFirstRun"},
      {keys::backBtnAdCounter, "backBtnAdCounter"},
  };
  // The constant is a string_view, so this compares the characters and not the addresses. A
  // mismatch does not stop the loop, so one run shows each misspelled key.
  for (const auto& [constant, literal] : spelled) EXPECT_EQ(constant, literal);
}

}  // namespace
}  // namespace outbreak
