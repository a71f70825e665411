/*
 * Pins the forty-minute bonus wait by moving LocalClock and reading back the button, the dot, the
 * label and the stored claim time. The waiting cases add a timer, claim with BounusClick, shift
 * the clock and run a frame before they look again. The stored claim is what links one timer to
 * the next, so replacing the component can stand in for a restart. The last case goes further and
 * reopens a SqliteStore on the same file.
 */
#include <chrono>

#include "platform/services/local_clock.h"
#include "platform/store/prefs.h"
#include "platform/store/sqlite_store.h"
#include "profile/prefs_keys.h"
#include "retention/daily_spin_main.h"
#include "tests/platform/store/temp_dir.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// A failed ASSERT returns from this helper only, so the calling test would carry on with the clock
// unchanged.
void SetClock(const char* time) {
  WallTime at;
  ASSERT_TRUE(LocalClock::Parse(time, &at));
  LocalClock::Set(at);
}

// The object stays inactive until its references are filled in, so the component wakes with them
// set. Callers run one frame before they judge the result.
DailySpinMain& AddBonus(Engine& engine) {
  SceneObject& object = engine.CreateObject("Bonus");
  object.SetActive(false);
  DailySpinMain& timer = object.AddComponent<DailySpinMain>();
  timer.bounsBtn = Ref<Button>(&object.AddComponent<Button>());
  timer.bonustimer = Ref<Text>(&object.AddComponent<Text>());
  timer.readyDot = Ref<SceneObject>(&engine.CreateObject("Dot", &object));
  object.SetActive(true);
  return timer;
}

// Needs both signs at once, so a false result can mean that just one of them is off.
bool IsReady(const DailySpinMain& timer) {
  return timer.readyDot->activeSelf() && timer.bounsBtn->interactable;
}

class BonusTimerTest : public LaunchFixture {
 protected:
  void SetUp() override { SetClock("2026-12-24T12:00:00"); }
  // The bonus button as a (re)loaded menu brings it.
  DailySpinMain& Open() {
    // The old object goes first, which leaves any reference from an earlier Open dangling.
    if (timer) engine.Remove(timer->object());
    timer = &AddBonus(engine);
    Frames(1);
    return *timer;
  }
  bool Ready() const { return IsReady(*timer); }
  DailySpinMain* timer = nullptr;
};

// The value is 739973 whole days plus twelve hours, at 864000000000 ticks a day.
TEST_F(BonusTimerTest, TicksCountFromYearOne) {
  // 2026-12-24T12:00:00 in 100-ns ticks since 0001-01-01.
  EXPECT_EQ(DailySpinMain::NowTicks(), 639337104000000000ull);
}

TEST_F(BonusTimerTest, AClaimWaitsFortyMinutesAcrossARestartThenReadsZero) {
  Open();
  EXPECT_TRUE(Ready());
  EXPECT_EQ(timer->bonustimer->text, "0 h 00 m 00 s ");
  timer->BounusClick();
  EXPECT_FALSE(Ready());
  EXPECT_EQ(Prefs::GetString(keys::LastSpinClick), "639337104000000000");
  Frames(1);
  EXPECT_EQ(timer->bonustimer->text, "0 h 40 m 00 s ");
  LocalClock::Advance(minutes(15));
  Open();  // a restart inside the wait
  EXPECT_FALSE(Ready());
  EXPECT_EQ(timer->bonustimer->text, "0 h 25 m 00 s ");
  // One second past the full forty minutes, so the exact boundary is not tested.
  LocalClock::Advance(minutes(25) + seconds(1));
  Frames(1);
  EXPECT_TRUE(Ready());
  EXPECT_EQ(timer->bonustimer->text, "0 h 00 m 00 s ");
}

TEST_F(BonusTimerTest, AClockSetBackByADayRestartsOneWaitInsteadOfADayLongOne) {
  Open();
  timer->BounusClick();
  // The claim now lies 24 hours ahead of the clock; plain subtraction would give a wait of 24 h 40
  // m.
  LocalClock::Advance(-hours(24));
  Open();
  EXPECT_FALSE(Ready());
  EXPECT_EQ(timer->bonustimer->text, "0 h 40 m 00 s ");
  LocalClock::Advance(minutes(40) + seconds(1));
  Frames(1);
  EXPECT_TRUE(Ready());
}

TEST_F(BonusTimerTest, ADamagedStoredClaimTimeIsReportedAndTheBonusIsReady) {
  // Leading digits are not enough: the whole string has to read as a number.
  Prefs::SetString(keys::LastSpinClick, "12ab");
  Open();
  EXPECT_TRUE(Ready());
  EXPECT_TRUE(Logged(
      "bonus timer: profile key \"LastSpinClick\" holds \"12ab\", not a time; the bonus is ready"));
  EXPECT_EQ(Prefs::GetString(keys::LastSpinClick), "12ab");  // kept until the next claim
}

// Two launches of the game on one profile file, ten minutes apart.
TEST(BonusTimerRestartTest, TheWaitOutlastsARestartOfTheGame) {
  store_testing::TempDir dir;
  const auto file = dir / "profile.db";
  {
    // The launch borrows this store by raw pointer. Locals die in reverse order, so at the closing
    // brace the launch goes first, then the store, before the file is opened again.
    auto store = SqliteStore::Open(file, {}).store;
    ASSERT_TRUE(store);
    LaunchOptions options;
    options.store = store.get();
    Launch launch(options);
    SetClock("2026-12-24T12:00:00");
    DailySpinMain& timer = AddBonus(launch.engine());
    launch.Frames(1);
    ASSERT_TRUE(IsReady(timer));
    timer.BounusClick();
  }
  auto store = SqliteStore::Open(file, {}).store;
  ASSERT_TRUE(store);
  LaunchOptions options;
  options.store = store.get();
  Launch launch(options);
  SetClock("2026-12-24T12:10:00");
  DailySpinMain& timer = AddBonus(launch.engine());
  launch.Frames(1);
  EXPECT_FALSE(IsReady(timer));
  EXPECT_EQ(timer.bonustimer->text, "0 h 30 m 00 s ");
}

}  // namespace
}  // namespace outbreak
