/*
 * Drives a gun through its reloads, its firing rate and its start rule. The firing cases call the
 * gun's step directly with a fixed frame length instead of running the engine, so shots can be
 * counted frame by frame. Only the start rule test needs engine frames, as the rule runs when the
 * gun starts. That rule is shared by all guns, so it is cleared after every test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/kit/gun.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class GunTest : public LaunchFixture {
 protected:
  Gun& gun = engine.CreateObject("rifle").AddComponent<Gun>();
  // The rule captures a test's local variables by reference, so it must not outlive that test.
  void TearDown() override { Gun::SetStartRule(nullptr); }
};

TEST_F(GunTest, ReloadFillsTheMagazineAsFarAsTheSpareBulletsReach) {
  struct Case {
    int magazine, loaded, spare;
    bool moved;
    int loadedAfter, spareAfter;
  };
  // A reload moves the smaller of the free room and the spare bullets. With 4 of 12 loaded there
  // is room for 8, so 60 spare become 52, while 3 spare give only 7 loaded. A loaded count of -3
  // is treated as empty and costs 12, leaving 48. An overfull magazine or a negative spare count
  // is left as it is.
  const std::vector<Case> cases = {
      {12, 4, 60, true, 12, 52},   {12, 4, 3, true, 7, 0},     {12, 12, 60, false, 12, 60},
      {12, 0, 0, false, 0, 0},     {12, -3, 60, true, 12, 48}, {12, 4, -5, false, 4, -5},
      {12, 15, 60, false, 15, 60},
  };
  for (const Case& c : cases) {
    gun.MagazineSize = c.magazine;
    gun.LoadedBullets = c.loaded;
    gun.BulletInventory = c.spare;
    std::string what = std::to_string(c.loaded) + "/" + std::to_string(c.magazine) + " + " +
                       std::to_string(c.spare);
    EXPECT_EQ(gun.Reload(), c.moved) << what;
    EXPECT_EQ(gun.LoadedBullets, c.loadedAfter) << what;
    EXPECT_EQ(gun.BulletInventory, c.spareAfter) << what;
  }
}

TEST_F(GunTest, FiresAtItsRateFromTheMagazineAndReloadsWhenDry) {
  struct Step {
    int frames;
    bool trigger;
    bool reload = false;  // asked for on the step's first frame
  };
  // In the case that reloads when dry, 3 shots empty the magazine, a reload of about 30 frames
  // takes 3 of the 10 spare bullets, and 3 more shots follow. The 60 frames then end inside a
  // second reload, so the spare count still reads 7 because bullets move only when a reload
  // finishes.
  struct Case {
    const char* label;
    float rate;
    int magazine, loaded, spare;
    float reloadTime;
    std::vector<Step> steps;
    int shots, loadedAfter, spareAfter;
    bool reloading;
  };
  // At 60 frames a second: a rate of 5 fires in frames 1, 12, 24...; of 10 in 1, 6, 12...
  const std::vector<Case> cases = {
      {"at its rate", 5, 30, 30, 0, 1.5f, {{66, true}}, 6, 24, 0, false},
      {"a rate of 0 never fires", 0, 30, 30, 0, 1.5f, {{66, true}}, 0, 30, 0, false},
      {"a rate that is no number never fires", NAN, 30, 30, 0, 1.5f, {{66, true}}, 0, 30, 0, false},
      {"dry with nothing to reload", 5, 3, 3, 0, 1.5f, {{120, true}}, 3, 0, 0, false},
      {"dry, it reloads and fires on", 10, 3, 3, 10, 0.5f, {{60, true}}, 6, 0, 7, true},
      {"a trigger let go banks nothing",
       5,
       30,
       30,
       0,
       1.5f,
       {{30, true}, {120, false}, {1, true}},
       4,
       26,
       0,
       false},
      {"no shots while a reload asked for runs",
       10,
       12,
       5,
       20,
       1,
       {{1, false, true}, {58, true}},
       0,
       5,
       20,
       true},
      {"the reload done, it fires on",
       10,
       12,
       5,
       20,
       1,
       {{1, false, true}, {80, true}},
       4,
       8,
       13,
       false},
      {"a full magazine takes no reload",
       5,
       30,
       30,
       10,
       1,
       {{1, false, true}, {30, true}},
       3,
       27,
       10,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new gun for each case, so that no firing delay or running reload carries over from the one
    // before.
    Gun& g = engine.CreateObject("gun").AddComponent<Gun>();
    g.Rate = c.rate;
    g.MagazineSize = c.magazine;
    g.LoadedBullets = c.loaded;
    g.BulletInventory = c.spare;
    g.ReloadTime = c.reloadTime;
    // Adds up what the step returns for each frame, so it must equal the number of bullets fired.
    int shots = 0;
    for (const Step& step : c.steps)
      for (int f = 0; f < step.frames; ++f)
        shots += g.Operate(kFrame, step.trigger, step.reload && f == 0, Vec3(0, 0, 1));
    EXPECT_EQ(shots, c.shots);
    EXPECT_EQ(g.LoadedBullets, c.loadedAfter);
    EXPECT_EQ(g.BulletInventory, c.spareAfter);
    EXPECT_EQ(g.IsReloading(), c.reloading);
  }
}

TEST_F(GunTest, StartRuleTunesEachGunOnceWhenItFirstStarts) {
  int runs = 0;
  // Set before the first frame, since that is when the fixture's gun starts.
  Gun::SetStartRule([&](Gun& g) {
    ++runs;
    g.Rate = 2;
  });
  Frames(1);
  // Overwrites the rule's value of 2, so a second run after the off and on below would show in the
  // rate as well as in the counter.
  gun.Rate = 9;
  gun.object().SetActive(false);
  gun.object().SetActive(true);
  Frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(gun.Rate, 9);
}

}  // namespace
}  // namespace outbreak
