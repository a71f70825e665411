// The gun-upgrade countdown against a stand-in weapon screen that records what the countdown
// asks of it by name, and the simulated video network for the speed-up.
#include <string>
#include <vector>

#include "platform/engine/launch.h"
#include "platform/services/local_clock.h"
#include "platform/store/memory_store.h"
#include "retention/daily_reward.h"
#include "tests/ads/ads_fixture.h"

namespace outbreak {
namespace {

// Its methods are reached through the strings registered in Describe, so those names must match
// what the countdown asks for. One list holds all calls, which keeps their order across methods.
class CharacterSelection : public Component {
 public:
  static CharacterSelection* instance;
  std::vector<std::string> calls;

  // The shared pointer follows the component's life: set on creation, cleared on removal, so a
  // removed screen is not found through it.
  void OnCreate() override { instance = this; }
  void OnRemove() override { instance = nullptr; }
  void UpdateValueAfterUpdate() { calls.push_back("UpdateValueAfterUpdate"); }
  void SelectCharacterByIndex(int i) {
    calls.push_back("SelectCharacterByIndex " + std::to_string(i));
  }
  void SetSpecsAndGUn(int i) { calls.push_back("SetSpecsAndGUn " + std::to_string(i)); }
  void selectorImageForUpdatelevelSelection() { calls.push_back("selector"); }

  static void Describe(Reflect<CharacterSelection>& r) {
    r.call("UpdateValueAfterUpdate", &CharacterSelection::UpdateValueAfterUpdate);
    r.call("SelectCharacterByIndex", &CharacterSelection::SelectCharacterByIndex);
    r.call("SetSpecsAndGUn", &CharacterSelection::SetSpecsAndGUn);
    r.call("selectorImageForUpdatelevelSelection",
           &CharacterSelection::selectorImageForUpdatelevelSelection);
  }
  // Clears the static pointer, which would otherwise outlast the launch whose component it points
  // to.
  static void ResetClassState() { instance = nullptr; }
};
CharacterSelection* CharacterSelection::instance = nullptr;
OUTBREAK_COMPONENT(CharacterSelection)

class UpgradeCountdownTest : public AdsFixture {
 protected:
  void SetUp() override {
    AddAds();
    screen = &engine.CreateObject("Weapons").AddComponent<CharacterSelection>();
    SceneObject& timer = engine.CreateObject("UpgradeTimer");
    // Kept inactive until every reference is wired, as activation starts the countdown component.
    timer.SetActive(false);
    countdown = &timer.AddComponent<DailyReward>();
    countdown->timeLabel = Ref<Text>(&Child(timer, "Label").AddComponent<Text>());
    countdown->timerButton = Ref<SceneObject>(&Child(timer, "TimerButton"));
    SceneObject& speedUp = Child(timer, "SpeedUp");
    countdown->SpeedUpButton = Ref<SceneObject>(&speedUp);
    countdown->SpeedupButton = Ref<Button>(&speedUp.AddComponent<Button>());
    countdown->Updateparticle = Ref<SceneObject>(&Child(timer, "Particle"));
    countdown->Updateparticle->SetActive(false);
    // The countdown ends with two seconds left, so 5 gives a wait of about three.
    countdown->sec = 5;
    timer.SetActive(true);
    Frames(1);
    // Neither ad is ready by default, so a test that wants a speed-up through an ad must first
    // make one ready.
    video.SetReadiness("rewardedVideo", Readiness::Never());
    video.SetReadiness("video", Readiness::Never());
  }
  SceneObject& Child(SceneObject& parent, const std::string& name) {
    return engine.CreateObject(name, &parent);
  }
  void PaidStart() { countdown->rewardClicked(); }
  // Counts applied upgrades and skips the other recorded calls. It reads through screen, so it
  // needs the weapon screen to be still there.
  int Upgrades() const {
    int n = 0;
    for (const std::string& call : screen->calls) n += call == "UpdateValueAfterUpdate";
    return n;
  }

  CharacterSelection* screen = nullptr;
  DailyReward* countdown = nullptr;
};

TEST_F(UpgradeCountdownTest, EndsTwoSecondsEarlyAppliesTheUpgradeAndShowsTheEffectForFourSeconds) {
  EXPECT_EQ(DailyReward::instance.get(), countdown);
  PaidStart();
  // 5 - 2.9 leaves 2.1, shown as 00:02 with nothing applied yet; 0.2 s more goes below two seconds
  // and completes the wait.
  RunFor(2.9);
  EXPECT_EQ(Upgrades(), 0);
  EXPECT_EQ(countdown->timeLabel->text, "00:02");
  RunFor(0.2);
  EXPECT_EQ(Upgrades(), 1);
  EXPECT_TRUE(countdown->_timerComplete);
  EXPECT_FALSE(countdown->_timerIsReady);
  // Completion refills the wait to 30 s for the next start.
  EXPECT_FLOAT_EQ(countdown->sec, 30);
  EXPECT_FALSE(countdown->SpeedUpButton->activeSelf());
  EXPECT_TRUE(countdown->timerButton->activeSelf());
  EXPECT_TRUE(countdown->Updateparticle->activeSelf());
  // The effect began about 3 s in. This reaches 6.8 s, when it still shows, and the next step
  // reaches 7.3 s, past its four seconds.
  RunFor(3.7);
  EXPECT_TRUE(countdown->Updateparticle->activeSelf());
  RunFor(0.5);
  EXPECT_FALSE(countdown->Updateparticle->activeSelf());
  // Long enough for the refilled 30 s to run out had the countdown gone on by itself, which would
  // have made a second upgrade.
  RunFor(30);
  EXPECT_EQ(Upgrades(), 1);  // idle until started again
}

TEST_F(UpgradeCountdownTest, TheSpeedUpButtonIsClickableExactlyWhileTheRewardedVideoIsReady) {
  // Long enough that the countdown cannot end during the few frames of this test.
  countdown->sec = 60;
  PaidStart();
  Frames(1);
  EXPECT_FALSE(countdown->SpeedupButton->interactable);
  video.SetReadiness("rewardedVideo", Readiness::Always());
  // One frame is enough for the button to follow a change of readiness, in both directions.
  Frames(1);
  EXPECT_TRUE(countdown->SpeedupButton->interactable);
  video.SetReadiness("rewardedVideo", Readiness::Never());
  Frames(1);
  EXPECT_FALSE(countdown->SpeedupButton->interactable);
}

// Rewarded video finished, skipped, none (the interstitial stands in and counts at once), nothing.
TEST_F(UpgradeCountdownTest, TheSpeedUpEndsARunningCountdownOnlyWhenEarned) {
  // In the second row the interstitial is ready but must not make up for a skipped rewarded video.
  // In the third the Skip belongs to the rewarded video, which never plays, so the interstitial
  // still earns the speed-up.
  const struct {
    Readiness rewarded;
    AdOutcome outcome;
    Readiness interstitial;
    bool ends;
  } cases[] = {
      {Readiness::Always(), AdOutcome::Finish, Readiness::Never(), true},
      {Readiness::Always(), AdOutcome::Skip, Readiness::Always(), false},
      {Readiness::Never(), AdOutcome::Skip, Readiness::Always(), true},
      {Readiness::Never(), AdOutcome::Finish, Readiness::Never(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ends);
    RunFor(4.5);  // the previous ad and effect are over
    video.SetReadiness("rewardedVideo", c.rewarded);
    video.SetOutcome("rewardedVideo", c.outcome);
    video.SetReadiness("video", c.interstitial);
    // With 600 s to wait, an upgrade within the next 3.5 s can come only from the speed-up.
    countdown->sec = 600;
    PaidStart();
    // The recorded calls pile up over the cases, so each case compares with its own starting
    // count.
    const int before = Upgrades();
    countdown->Speedup();
    RunFor(3.5);  // the simulated ad plays out
    EXPECT_EQ(Upgrades() - before, c.ends ? 1 : 0);
    // Stops a countdown that the case did not end, so that it does not run on into the next one.
    countdown->_timerIsReady = false;
  }
}

// The grant is kept, not lost, while nothing is running: a second passes without an upgrade, then
// the first frame after a start uses it.
TEST_F(UpgradeCountdownTest, ASpeedUpEarnedWhileIdleCompletesTheNextStartAtOnce) {
  countdown->GrantSpeedUp();
  RunFor(1);
  EXPECT_EQ(Upgrades(), 0);
  PaidStart();
  Frames(1);
  EXPECT_EQ(Upgrades(), 1);
}

TEST_F(UpgradeCountdownTest, GoingToTheWeaponStoreViewsGunOneWithItsUpgradeMarker) {
  countdown->gotoWeaponStor();
  // Comparing the whole list checks the order too: gun 1 is selected, then its specs are set, then
  // the marker.
  EXPECT_EQ(screen->calls,
            (std::vector<std::string>{"SelectCharacterByIndex 1", "SetSpecsAndGUn 1", "selector"}));
}

TEST_F(UpgradeCountdownTest, WithoutAWeaponScreenTheCountdownStillEnds) {
  // From here on screen must not be used, which is why the test reads _timerComplete rather than
  // Upgrades().
  engine.Remove(screen->object());
  Frames(1);
  PaidStart();
  RunFor(3.5);
  EXPECT_TRUE(countdown->_timerComplete);
}

// The game closed with 20 s of a paid wait to go and started again 15 s later: the new run
// takes the wait up by the clock, and applies the upgrade once the time has come, once.
TEST(UpgradeCountdownRestartTest, APaidWaitOutlastsARestartOfTheGame) {
  // Declared outside the runs, so it outlives each Launch and is what carries the wait from one to
  // the next.
  MemoryStore store;
  WallTime paidAt;
  ASSERT_TRUE(LocalClock::Parse("2026-12-24T12:00:00", &paidAt));
  // One run of the game: the weapon screen with its countdown, the clock at `now`.
  auto run = [&store](WallTime now, auto&& play) {
    // A local, so the game closes when run returns. The clock is set before the components exist,
    // because the countdown works out its remaining time from it when it starts.
    Launch launch({&store});
    LocalClock::Set(now);
    Engine& engine = launch.engine();
    auto& screen = engine.CreateObject("Weapons").AddComponent<CharacterSelection>();
    auto& countdown = engine.CreateObject("UpgradeTimer").AddComponent<DailyReward>();
    launch.Frames(1);
    play(launch, countdown, screen);
  };
  run(paidAt, [](Launch& launch, DailyReward& countdown, CharacterSelection&) {
    countdown.rewardClicked();
    launch.RunFor(10);
  });
  run(paidAt + std::chrono::seconds(15), [](Launch& launch, DailyReward& countdown,
                                           CharacterSelection& screen) {
    EXPECT_TRUE(countdown.running());
    // 20 s left minus 15 s away is 5, less the one frame that run has already played.
    EXPECT_NEAR(countdown.sec, 5 - 1.0f / 60, 0.05f);
    // Leaves about 2.1 s, still above the two-second end; the next 0.2 s crosses it.
    launch.RunFor(2.9);
    EXPECT_TRUE(screen.calls.empty());
    launch.RunFor(0.2);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"UpdateValueAfterUpdate"});
  });
  // An hour on, a wait still on record would be long over and apply the upgrade again; an empty
  // call list shows that the second run's completion was stored.
  run(paidAt + std::chrono::hours(1), [](Launch& launch, DailyReward& countdown,
                                         CharacterSelection& screen) {
    launch.RunFor(1);
    EXPECT_FALSE(countdown.running());
    EXPECT_TRUE(screen.calls.empty());
  });
}

}  // namespace
}  // namespace outbreak
