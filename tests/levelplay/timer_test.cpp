/*
 * Drives the level countdown through stretches of game time and reads back what a player would
 * notice: the clock label, the alarm and lose sounds in the log, and the end of the level. Some
 * tests let a level run from its start; others write the timer fields directly and run a single
 * frame. Money notices are covered here too, because a pause holds them along with the clock.
 */
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/levelplay/gameplay_scene.h"

namespace outbreak {
namespace {

class TimerTest : public GameplayFixture {
 protected:
  // The countdown adds both parts together, so 1 minute and 60 seconds make a level of about two
  // minutes.
  void StartTimed(float minutes, float seconds) {
    std::vector<LevelSpec> levels(1);
    levels[0].useTime = true;
    levels[0].minutes = minutes;
    levels[0].seconds = seconds;
    Build(levels);
    Start();
  }
  const std::string alarmLine = "audio: one-shot \"alarm\" on /Scene/GameStateManager";
  const std::string loseLine = "audio: one-shot \"lose\" on /Scene/GameStateManager";
};

TEST_F(TimerTest, TwoMinuteLevelCountsDownAlarmsOnceAndEndsOnce) {
  StartTimed(1, 60);
  EXPECT_EQ(TimeLabel(), "01:59");
  RunFor(1.0);
  EXPECT_EQ(TimeLabel(), "01:58");
  // The rollover from 1:00 goes straight to 0:59 and so costs a second: 60.5 s after the start the
  // clock holds about 58.5, not 59.5, and shows 00:58.
  RunFor(59.5);
  EXPECT_EQ(TimeLabel(), "00:58");
  RunFor(48.0);
  EXPECT_EQ(TimeLabel(), "00:10");
  EXPECT_EQ(LogCount(alarmLine), 0);
  RunFor(1.0);
  EXPECT_EQ(TimeLabel(), "00:09");
  EXPECT_EQ(LogCount(alarmLine), 1);
  RunFor(15.0);
  EXPECT_EQ(LogCount(alarmLine), 1);
  EXPECT_EQ(LogCount(loseLine), 1);
  EXPECT_EQ(TimeLabel(), "00:00");
  EXPECT_EQ(gsm->timesUpText->text, "Time Over.");
  EXPECT_TRUE(gsm->levelFailScreen->activeSelf());
  EXPECT_FALSE(gsm->timeCheck);
}

TEST_F(TimerTest, LabelFormats) {
  struct Case {
    float minutes, seconds, frame;
    std::string label;
  };
  const Case cases[] = {
      {12, 45.9f, 0.1f, "12:45"},
      {0, 9.95f, 0.1f, "00:09"},
      {2, 7.5f, 0.1f, "02:07"},
      {0, 0.05f, 0.1f, "00:00"},  // a frame that takes the seconds below zero
  };
  Build({LevelSpec{GamePlayType::Player, true, 5, 0}});
  Start();
  // Seconds are cut, not rounded: 9.95 less a frame of 0.1 is 9.85 and shows as 09.
  for (const Case& c : cases) {
    gsm->minutes = c.minutes;
    gsm->seconds = c.seconds;
    gsm->timeCheck = true;
    engine.Frame(c.frame);
    EXPECT_EQ(TimeLabel(), c.label) << c.minutes << ":" << c.seconds;
  }
}

TEST_F(TimerTest, MinuteRolloverLeavesTheLabelForAFrame) {
  StartTimed(3, 30);
  gsm->minutes = 1;
  gsm->seconds = 0;
  // The placeholder tells whether the frame wrote the label at all.
  gsm->timeText->text = "before";
  engine.Frame(0.1f);
  EXPECT_EQ(gsm->minutes, 0);
  EXPECT_EQ(gsm->seconds, 59);
  EXPECT_EQ(TimeLabel(), "before");

  gsm->seconds = 0;
  gsm->timeText->text = "before";
  gsm->alarmCheck = true;
  engine.Frame(0.1f);
  EXPECT_FALSE(gsm->timeCheck) << "0:00 ends the level";
}

TEST_F(TimerTest, PauseFreezesTheTimerAndNoticesUntilResumed) {
  StartTimed(1, 0);
  RunFor(0.5);
  gsm->ShowMoneyRewardedText(40);
  EXPECT_TRUE(gsm->MoneyADDTextPanal->activeSelf());
  EXPECT_EQ(gsm->MoneyText->text, "+ 40");
  gsm->PauseGame();
  EXPECT_EQ(Prefs::GetInt(keys::comming_From_Pause), 1);
  std::string frozen = TimeLabel();
  RunFor(10.0);
  EXPECT_EQ(TimeLabel(), frozen);
  EXPECT_TRUE(gsm->MoneyADDTextPanal->activeSelf());
  gsm->ResumeGame();
  EXPECT_EQ(Prefs::GetInt(keys::comming_From_Pause), 0);
  // A notice stays up for between 1.4 and 1.6 s of game time, and the ten paused seconds do not
  // count towards it.
  RunFor(1.4);
  EXPECT_TRUE(gsm->MoneyADDTextPanal->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(gsm->MoneyADDTextPanal->activeSelf());
}

TEST_F(TimerTest, AnEarlierNoticeMayHideALaterOne) {
  StartTimed(1, 0);
  gsm->ShowMoneyRewardedText(10);
  RunFor(1.0);
  gsm->ShowMoneyRewardedText(20);
  // The first notice is now 1.6 s old, so its hide has run, while the second is only 0.6 s old.
  RunFor(0.6);
  EXPECT_FALSE(gsm->MoneyADDTextPanal->activeSelf()) << "the first notice's sequence hid it";
}

}  // namespace
}  // namespace outbreak
