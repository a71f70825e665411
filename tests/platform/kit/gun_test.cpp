#include <string>
#include <vector>

#include "platform/kit/gun.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class GunTest : public LaunchFixture {
 protected:
  Gun& gun = engine.CreateObject("rifle").AddComponent<Gun>();
  void TearDown() override { Gun::SetStartRule(nullptr); }
};

TEST_F(GunTest, ReloadFillsTheMagazineAsFarAsTheSpareBulletsReach) {
  struct Case {
    int magazine, loaded, spare;
    bool moved;
    int loadedAfter, spareAfter;
  };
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

TEST_F(GunTest, StartRuleTunesEachGunOnceWhenItFirstStarts) {
  int runs = 0;
  Gun::SetStartRule([&](Gun& g) {
    ++runs;
    g.Rate = 2;
  });
  Frames(1);
  gun.Rate = 9;
  gun.object().SetActive(false);
  gun.object().SetActive(true);
  Frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(gun.Rate, 9);
}

}  // namespace
}  // namespace outbreak
