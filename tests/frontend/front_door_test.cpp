/*
 * Runs the splash, main menu reward, top bar and name dialog in a small test engine, in places
 * with scene parts missing. Each test builds just the objects it needs, calls a component method
 * or switches objects on and off, and then checks stored preferences, the log or which object is
 * active.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "frontend/main_menu.h"
#include "frontend/name_manager.h"
#include "frontend/splash.h"
#include "frontend/top_bar_script.h"
#include "platform/engine/scenes.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class FrontDoorTest : public LaunchFixture {};

TEST_F(FrontDoorTest, ASplashWithoutItsPanelsOrLoaderStillSendsThePlayerOn) {
  SceneRegistry::Add("Story", [](std::string_view, Engine& e, SceneObject& stage, std::string*) {
    e.CreateObject("Level0", &stage);
    return true;
  });
  Prefs::SetInt(keys::myCurrentlevel, 1);
  SceneObject& object = engine.CreateObject("Splash");
  // Inactive while SceneName1 is set, so Splash is enabled with the scene name already in place.
  // The 100 Cash must be stored by then, as no frame runs before the check.
  object.SetActive(false);
  auto& splash = object.AddComponent<Splash>();
  splash.SceneName1 = "Story";
  object.SetActive(true);
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 100);
  splash.SeeReleventAds();
  EXPECT_TRUE(Logged("Splash: no scene loader; loading \"Story\" directly"));
  EXPECT_TRUE(RunUntil([&] { return engine.sceneName() == "Story"; }, 2));
  EXPECT_EQ(Prefs::GetInt(keys::myCurrentlevel), 0);
  EXPECT_EQ(Prefs::GetInt(keys::FirstRun), 3);
}

TEST_F(FrontDoorTest, TheFreeCoinRewardStopsAtTheTopOfTheRange) {
  auto& menu = engine.CreateObject("MainMenu").AddComponent<MainMenu>();
  // Only 40 below the 32-bit maximum, so adding a larger reward without a limit would overflow.
  Prefs::SetInt(keys::Cash, std::numeric_limits<int32_t>::max() - 40);
  menu.YesMainMenuReward();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), std::numeric_limits<int32_t>::max());
}

TEST_F(FrontDoorTest, TheTopBarInstanceIsTheLastEnabledAndGoesWithItsObject) {
  SceneObject& first = engine.CreateObject("First");
  auto& a = first.AddComponent<TopBarScript>();
  SceneObject& second = engine.CreateObject("Second");
  auto& b = second.AddComponent<TopBarScript>();
  EXPECT_EQ(TopBarScript::instance.get(), &b);
  // Re-enabling makes a the latest enabled, although b never went inactive.
  first.SetActive(false);
  first.SetActive(true);
  EXPECT_EQ(TopBarScript::instance.get(), &a);
  engine.Remove(first);
  // The instance does not fall back to b, which is still active.
  Frames(1);
  EXPECT_FALSE(TopBarScript::instance);
}

TEST_F(FrontDoorTest, ANameDialogWithoutItsFieldBuzzesAndKeepsTheStoredName) {
  Prefs::SetString(keys::PlayerName, "Ann");
  Prefs::SetInt(keys::IsPlayerNameSet, 3);
  SceneObject& dialog = engine.CreateObject("NameDialog");
  auto& names = dialog.AddComponent<NameManager>();
  // The dialog is its own panel, so activeSelf below shows that a refused name leaves it open.
  names.namePanel = Ref<SceneObject>(&dialog);
  RunFor(2.5);  // the prompt and the buttons, with nothing to show them on
  names.SetName();
  EXPECT_TRUE(Logged("device: vibrate"));
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_EQ(Prefs::GetString(keys::PlayerName), "Ann");
  EXPECT_EQ(Prefs::GetInt(keys::IsPlayerNameSet), 3);
}

}  // namespace
}  // namespace outbreak
