/*
 * Plays single levels in a scene built by code and checks which text slots are up at given moments
 * of game time. Scene data has to be set between Build and Start, because Start already runs a
 * frame. From there Expect steps the clock through a table of moments, while some tests bring a
 * text up themselves, through a gate or a direct call.
 */
#include "platform/physics/box_collider.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "scripting/mycheckpoint.h"
#include "tests/scripting/chain_scene.h"

namespace outbreak {
namespace {

class LevelTextsTest : public ChainScene {
 protected:
  struct Moment {
    double at;  // seconds after the start
    size_t slot;
    bool shown;
  };
  // Steps to each moment and checks the slot of `level`'s list.
  void Expect(int level, const std::vector<Moment>& moments, double from = 0) {
    // Moments must be in ascending order, since each step runs only the difference from the one
    // before. `from` is the time already played.
    double now = from;
    for (const Moment& m : moments) {
      RunFor(m.at - now);
      now = m.at;
      EXPECT_EQ(Slot(level, m.slot).activeSelf(), m.shown) << "slot " << m.slot << " at " << m.at;
    }
  }
};

TEST_F(LevelTextsTest, StartSequencesShowAndHideTheirSlotsOnTime) {
  struct Case {
    int level;
    std::vector<Moment> moments;
  };
  // Each switch is bracketed by 0.05 s, three frames, on either side: for level index 2, slot 4 is
  // up at 1.95 and down at 2.05.
  const std::vector<Case> cases = {
      {2,
       {{0.05, 4, true},
        {1.95, 4, true},
        {2.05, 4, false},
        {2.05, 0, true},
        {6.05, 0, false},
        {6.05, 1, true},
        {10.05, 1, false},
        {24.95, 2, false},
        {25.05, 2, true},
        {29.05, 2, false}}},
      {14,
       {{0.05, 0, true}, {3.05, 0, false}, {4.45, 1, false}, {4.55, 1, true}, {7.55, 1, false}}},
      {17, {{6.05, 2, true}, {9.05, 2, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Build(0);
    Start(c.level);
    EXPECT_EQ(texts->whichLevel, static_cast<WhichLevel>(c.level));
    EXPECT_EQ(levelWiseText::instence, texts);
    Expect(c.level, c.moments, 1.0 / 60);
    // The next pass builds another scene on the same engine, so this one has to go first.
    engine.Remove(*scene);
    Frames(1);
  }
}

// The player keeps the controls through the opening hint: the level waits for them to act.
TEST_F(LevelTextsTest, TheFirstLevelOpensWithItsHintAndKeepsTheControlsUp) {
  Build(0);
  Start(0);
  EXPECT_TRUE(Slot(0, 3).activeSelf()) << "on creation";
  RunFor(4.1);
  EXPECT_TRUE(gsm->GameControlPanal->activeSelf());
  EXPECT_FALSE(Slot(0, 3).activeSelf());
  Expect(0, {{6.05, 4, true}, {10.05, 4, false}}, 4.1 + 1.0 / 60);
}

TEST_F(LevelTextsTest, ALevelIndexOutsideTheTableKeepsTheSceneValue) {
  Build(0);
  texts->whichLevel = WhichLevel::Level6;
  // Indices count from 0, so Level6 is index 5 and its slots are read with Slot(5, ...).
  Start(25);
  EXPECT_EQ(texts->whichLevel, WhichLevel::Level6);
  Frames(1);
  EXPECT_TRUE(Slot(5, 1).activeSelf()) << "level 6's own sequence runs";
}

TEST_F(LevelTextsTest, AListShorterThanItsStepsIsLoggedAndTheRestStillRuns) {
  // Two slots per level leave only 0 and 1, so the step for slot 4 finds nothing, while slot 0
  // still comes up about 2 s in.
  Build(0, 2);
  Start(2);
  Frames(1);
  EXPECT_GE(LogCount("levelWiseText: level3Objects has no slot 4"), 1);
  RunFor(2.1);
  EXPECT_TRUE(Slot(2, 0).activeSelf());
}

TEST_F(LevelTextsTest, ALevelFourGateReleasesItsEnemiesAndStartsTheLevelFiveBeat) {
  Build(0);
  SceneObject& gate = engine.CreateObject("Gate", scene);
  gate.transform.localPosition = Vec3(0, 0, 5);
  auto& box = gate.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = Vec3(2.0f);
  auto& beat = gate.AddComponent<MYCHECKPOINT>();
  SceneObject& enemies = engine.CreateObject("Enemies", scene);
  enemies.SetActive(false);
  beat.ActivateEnemies = Ref<SceneObject>(&enemies);
  Start(4);
  Frames(1);
  EXPECT_EQ(MYCHECKPOINT::instance, &beat);
  for (size_t slot = 0; slot < 6; ++slot)
    EXPECT_FALSE(Slot(4, slot).activeSelf()) << "no start sequence";
  // The companion has to try first: the player's entry switches the gate off.
  companion->transform.SetPosition(gate.transform.position());
  Frames(2);
  EXPECT_FALSE(enemies.activeSelf()) << "only the player opens the gate";
  MoveTo(gate);
  Frames(2);
  EXPECT_TRUE(enemies.activeSelf());
  EXPECT_FALSE(gate.activeSelf());
  // Times count from the gate's opening here, not from the level's start.
  Expect(4, {{0, 5, true}, {2.05, 5, false}, {2.05, 0, true}, {4.05, 0, false}});
}

// A level's texts share one place on the screen: the one shown replaces the one that was up,
// wherever each was switched from.
TEST_F(LevelTextsTest, ATextShownReplacesTheOneThatWasUp) {
  Build(0);
  Start(6);
  EXPECT_TRUE(Slot(6, 3).activeSelf());
  texts->Level7EndFunction();
  EXPECT_TRUE(Slot(6, 2).activeSelf());
  EXPECT_FALSE(Slot(6, 3).activeSelf());
  RunFor(3.1);
  EXPECT_TRUE(Slot(6, 0).activeSelf()) << "the opening's next text";
  EXPECT_FALSE(Slot(6, 2).activeSelf());
}

TEST_F(LevelTextsTest, LevelSevenHintHidesByItsDelayedCall) {
  Build(0);
  Start(6);
  RunFor(11.1);  // the level's opening texts are over: none replaces the hint
  texts->Level7EndFunction();
  EXPECT_TRUE(Slot(6, 2).activeSelf());
  // 4.9 s and then 5.1 s after the call bracket the moment the hint hides.
  RunFor(4.9);
  EXPECT_TRUE(Slot(6, 2).activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(Slot(6, 2).activeSelf());
}

}  // namespace
}  // namespace outbreak
