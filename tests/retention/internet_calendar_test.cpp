/*
 * Drives the daily reward calendar with its connection check, then the rate and privacy screens,
 * under a set clock and scripted connectivity. Each screen is built on an inactive object and
 * wired before SetActive(true) starts its components. Days pass by advancing the clock and
 * rebuilding the panel, and what a claim paid is read as the change in the stored cash.
 */
#include <chrono>

#include "platform/services/local_clock.h"
#include "platform/services/reachability.h"
#include "platform/services/web_links.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/check_internet_connection.h"
#include "retention/privacy_policy.h"
#include "retention/rate_us.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

using std::chrono::hours;

class InternetCalendarTest : public LaunchFixture {
 protected:
  // Starting at noon lets a test stay within the date (11 hours on is 23:00) or cross midnight
  // with one hour more.
  void SetUp() override {
    WallTime noon;
    ASSERT_TRUE(LocalClock::Parse("2026-12-24T12:00:00", &noon));
    LocalClock::Set(noon);
  }
  // The check and its calendar, brought to life together as a scene would.
  void AddCheck() {
    SceneObject& object = engine.CreateObject("DailyRewards");
    // Components must not start before calendar and both panels are assigned below, so the object
    // stays inactive until then.
    object.SetActive(false);
    check = &object.AddComponent<CheckInternetConnection>();
    calendar = &object.AddComponent<DailyRewardCalendar>();
    calendar->rewards = {100, 200, 300};
    check->calendar = Ref<DailyRewardCalendar>(calendar);
    check->Offpanel = Ref<SceneObject>(&engine.CreateObject("Offpanel", &object));
    check->InternetPanel = Ref<SceneObject>(&engine.CreateObject("InternetPanel", &object));
    check->Offpanel->SetActive(false);
    check->InternetPanel->SetActive(false);
    object.SetActive(true);
    Frames(2);
  }
  // A new visit of the panel on a later launch: the calendar reads the clock afresh.
  void Revisit() {
    engine.Remove(check->object());
    Frames(1);
    AddCheck();
  }
  // Returns the cash gained, not the balance, so 0 means that the claim was refused.
  int Claim() {
    const int before = Prefs::GetInt(keys::Cash);
    calendar->Claim();
    return Prefs::GetInt(keys::Cash) - before;
  }

  CheckInternetConnection* check = nullptr;
  DailyRewardCalendar* calendar = nullptr;
};

TEST_F(InternetCalendarTest, OfflineAtStartAsksForAConnectionAndLeavesTheCalendarAlone) {
  // Set before AddCheck, because the check already runs as the object comes alive.
  Reachability::SetScripted(false);
  AddCheck();
  EXPECT_TRUE(Logged("Error. Check internet connection!"));
  EXPECT_TRUE(check->InternetPanel->activeSelf());
  EXPECT_FALSE(check->Offpanel->activeSelf());
  EXPECT_FALSE(calendar->initialized());
  EXPECT_EQ(Claim(), 0);
  Reachability::SetScripted(true);
  check->CheckInternet();
  Frames(2);
  EXPECT_TRUE(check->Offpanel->activeSelf());
  EXPECT_EQ(Claim(), 100);
}

TEST_F(InternetCalendarTest, OneClaimADayClimbingOnConsecutiveDaysAndStartingOverAfterAMiss) {
  AddCheck();
  EXPECT_TRUE(calendar->claimable());
  EXPECT_EQ(Claim(), 100);
  EXPECT_EQ(Claim(), 0);  // the same day pays once
  LocalClock::Advance(hours(11));
  Revisit();
  EXPECT_EQ(Claim(), 0);  // still the 24th
  // Midnight is reached just 12 hours after the first claim, yet the second reward pays: the date
  // counts, not 24 elapsed hours.
  LocalClock::Advance(hours(1));
  Revisit();
  EXPECT_EQ(Claim(), 200);
  LocalClock::Advance(hours(24));
  Revisit();
  EXPECT_EQ(Claim(), 300);
  LocalClock::Advance(hours(24));
  Revisit();
  EXPECT_EQ(Claim(), 100);  // the round is over
  // The claim before this was the first of a new round, so an unbroken run would pay 200 here; 100
  // shows the reset.
  LocalClock::Advance(hours(48));
  Revisit();
  EXPECT_EQ(Claim(), 100);  // a missed day starts over
}

TEST_F(InternetCalendarTest, AClockSetBackADayNeverPaysADayTwice) {
  AddCheck();
  EXPECT_EQ(Claim(), 100);
  LocalClock::Advance(-hours(24));
  Revisit();
  EXPECT_FALSE(calendar->claimable());
  EXPECT_EQ(Claim(), 0);
  LocalClock::Advance(hours(24));
  // Back on the 24th, which was paid before the clock was moved. The 25th then pays 200, so the
  // detour did not break the run of days.
  Revisit();
  EXPECT_EQ(Claim(), 0);
  LocalClock::Advance(hours(24));
  Revisit();
  EXPECT_EQ(Claim(), 200);
}

TEST_F(InternetCalendarTest, TheRateScreenCountsAsRatedEvenWhenTheStorePageCannotOpen) {
  SceneObject& screen = engine.CreateObject("RateScreen");
  screen.SetActive(false);
  auto& rate = screen.AddComponent<RateUs>();
  rate.likeScreen = Ref<SceneObject>(&engine.CreateObject("Like", &screen));
  rate.rateScreen = Ref<SceneObject>(&engine.CreateObject("Rate", &screen));
  // Hidden first, so that finding it active later shows that RateUs opened it.
  rate.likeScreen->SetActive(false);
  screen.SetActive(true);
  EXPECT_TRUE(rate.likeScreen->activeSelf());
  EXPECT_FALSE(rate.rateScreen->activeSelf());
  LinkSettings links;  // no store address configured: nothing can open
  LinkSettings::Use(links);
  rate.RateUsButton();
  EXPECT_EQ(Prefs::GetInt(keys::RateGame), 3);
  EXPECT_FALSE(screen.activeSelf());
}

TEST_F(InternetCalendarTest, ThePrivacyScreenShowsItsAgreement) {
  SceneObject& screen = engine.CreateObject("Privacy");
  screen.SetActive(false);
  auto& privacy = screen.AddComponent<PrivacyPolicy>();
  privacy.m_Text_privacyPolicy = Ref<Text>(&screen.AddComponent<Text>());
  // Assigned before activation, which is when the text reaches the label.
  privacy.AgrementText = "We keep your progress on this device.";
  screen.SetActive(true);
  EXPECT_EQ(privacy.m_Text_privacyPolicy->text, "We keep your progress on this device.");
}

}  // namespace
}  // namespace outbreak
