/*
 * Tests the two unlock countdowns, DailyReward1 for the special mission and DailyReward2 for the
 * reward panel. Each one idles until Counter starts it, then lowers sec frame by frame, writes the
 * time left to a label and finally writes "Unlocked". They differ in where the label comes from
 * and in when the lock shows: the first shows it while counting, the second while idle. Both
 * publish themselves through a static instance, and the first also survives scene loads.
 */
#include "platform/engine/scenes.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/daily_reward1.h"
#include "retention/daily_reward2.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class UnlockCountdownTest : public LaunchFixture {
 protected:
  // Scene registrations are global, so the "Menus" entry would otherwise leak into later tests.
  ~UnlockCountdownTest() override { SceneRegistry::Clear(); }

  // Sets sec and the references while the object is inactive, so the countdown starts with its
  // final values.
  template <class T>
  T& AddCountdown(const std::string& name, float sec) {
    SceneObject& object = engine.CreateObject(name);
    object.SetActive(false);
    T& countdown = object.AddComponent<T>();
    countdown.sec = sec;
    countdown.lockImage = Ref<SceneObject>(&engine.CreateObject("Lock", &object));
    countdown.Timer = Ref<SceneObject>(&engine.CreateObject("Timer", &object));
    object.SetActive(true);
    return countdown;
  }
};

TEST_F(UnlockCountdownTest, TheSpecialMissionCountsOnItsTaggedLabelThenReadsUnlocked) {
  // Nothing links this label to the timer except its tag.
  SceneObject& label = engine.CreateObject("SpecialMissionLabel");
  label.tag = "SpecialMission";
  Text& text = label.AddComponent<Text>();
  auto& countdown = AddCountdown<DailyReward1>("SpecialMissionTimer", 3);
  Frames(1);
  EXPECT_FALSE(countdown.lockImage->activeSelf());
  countdown.Counter();
  // 3 s less 0.7 s leaves about 2.3 s, shown as 00:02.
  RunFor(0.7);
  EXPECT_EQ(text.text, "00:02");
  EXPECT_EQ(countdown.remainingTime, 2);
  EXPECT_TRUE(countdown.lockImage->activeSelf());
  // After 2.1 s in all, about 0.9 s is left, yet the countdown has already ended: it does not wait
  // for zero.
  RunFor(1.4);
  EXPECT_EQ(text.text, "Unlocked");
  EXPECT_FALSE(countdown.a);
  // The lock follows the state one frame after the label does.
  Frames(1);
  EXPECT_FALSE(countdown.lockImage->activeSelf());
  RunFor(2);
  EXPECT_EQ(text.text, "Unlocked");
  countdown.Counter();  // the wait is not reset: a second start ends at once
  Frames(1);
  EXPECT_FALSE(countdown.a);
}

// A missing label must not stop the count, only its display.
TEST_F(UnlockCountdownTest, TheSpecialMissionCountsOnWithoutALabelToShowIt) {
  auto& countdown = AddCountdown<DailyReward1>("SpecialMissionTimer", 3);
  countdown.Counter();
  RunFor(2.5);
  EXPECT_FALSE(countdown.a);
}

TEST_F(UnlockCountdownTest, OneSpecialMissionTimerLivesThroughTheLaunchAndLaterCopiesLeave) {
  // This scene brings its own timer, as a reloaded menu would. Its 99 s would give it away if it
  // replaced the first one.
  SceneRegistry::Add("Menus", [](std::string_view, Engine& e, SceneObject& stage, std::string*) {
    SceneObject& copy = e.CreateObject("SpecialMissionTimer", &stage);
    copy.AddComponent<DailyReward1>().sec = 99;
    return true;
  });
  Prefs::SetInt(keys::TimerFirstRun, 0);
  auto& first = AddCountdown<DailyReward1>("SpecialMissionTimer", 50);
  Frames(1);
  EXPECT_EQ(Prefs::GetInt(keys::TimerFirstRun), 1);
  EXPECT_EQ(DailyReward1::instance.get(), &first);
  first.Counter();
  ASSERT_TRUE(engine.LoadScene("Menus"));
  Frames(3);
  EXPECT_EQ(DailyReward1::instance.get(), &first);
  // The copy has to be gone, not merely ignored, and the survivor must still be counting from its
  // own 50 s.
  EXPECT_EQ(engine.FindComponentsOf<DailyReward1>().size(), 1u);
  EXPECT_TRUE(first.a);
  EXPECT_LT(first.sec, 50);
}

TEST_F(UnlockCountdownTest, TheRewardPanelLockShowsWhileWaitingToStartAndItsOwnLabelCounts) {
  Prefs::SetInt(keys::MenuTutorial, 1);
  SceneObject& name = engine.CreateObject("NamePanel");
  SceneObject& object = engine.CreateObject("RewardTimer");
  object.SetActive(false);
  auto& countdown = object.AddComponent<DailyReward2>();
  // The extra sixtieth is used up by the first counted frame, leaving 65.4 s, which reads 01:05.
  countdown.sec = 65.4f + 1.0f / 60;
  countdown.text = Ref<Text>(&object.AddComponent<Text>());
  countdown.lockImage = Ref<SceneObject>(&engine.CreateObject("Lock", &object));
  countdown.Timer = Ref<SceneObject>(&engine.CreateObject("Timer", &object));
  countdown.namePanel = Ref<SceneObject>(&name);
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(DailyReward2::instance.get(), &countdown);
  EXPECT_FALSE(name.activeSelf());
  EXPECT_TRUE(countdown.lockImage->activeSelf());
  countdown.Counter();
  Frames(1);
  EXPECT_EQ(countdown.text->text, "01:05");
  // The reverse of DailyReward1: the lock is hidden while this one counts and returns once it
  // ends.
  EXPECT_FALSE(countdown.lockImage->activeSelf());
  countdown.Timer_Off();
  EXPECT_FALSE(countdown.Timer->activeSelf());
  countdown.Timer_On();
  EXPECT_TRUE(countdown.Timer->activeSelf());
  // Leaves roughly 0.4 s on the count, which again is enough to end it.
  RunFor(65);
  EXPECT_EQ(countdown.text->text, "Unlocked");
  Frames(1);
  EXPECT_TRUE(countdown.lockImage->activeSelf());
}

// No panel reference is assigned here; DailyRewwardPanel has to be filled by a tag lookup.
TEST_F(UnlockCountdownTest, TheRewardPanelIsFoundByItsTag) {
  SceneObject& panel = engine.CreateObject("DailyRewardPanel");
  panel.tag = "DailyReward";
  auto& countdown = AddCountdown<DailyReward2>("RewardTimer", 10);
  countdown.off_rewardPanel();
  EXPECT_EQ(countdown.DailyRewwardPanel.get(), &panel);
}

}  // namespace
}  // namespace outbreak
