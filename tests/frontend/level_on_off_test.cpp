/*
 * Checks how LevelOnOff slides episode pages towards a rest position and swaps them with the level
 * list. The check flag picks the target, T when false and episode1Temp when true, and
 * normalizedValue is the share of the remaining distance kept each frame. Clicked changes the flag
 * together with which pages and level objects are active.
 */
#include "frontend/level_on_off.h"

#include "platform/engine/engine.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class LevelOnOffTest : public LaunchFixture {
 protected:
  RectTransform& Rect(const char* name, Vec2 position) {
    RectTransform& rect = engine.CreateObject(name).AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    return rect;
  }

  LevelOnOff& Switch(float normalizedValue) {
    LevelOnOff& view = engine.CreateObject("EpisodeView").AddComponent<LevelOnOff>();
    view.normalizedValue = normalizedValue;
    for (RectTransform* page : pages) view.Episodes.emplace_back(page);
    view.level.emplace_back(&levels);
    view.episode1Temp = Ref<RectTransform>(&aside);
    view.T = Ref<RectTransform>(&home);
    return view;
  }

  // These initializers already create scene objects, which works because base class members are
  // built first.
  RectTransform* pages[3] = {&Rect("Episode1", {0, 0}), &Rect("Episode2", {0, 0}),
                             &Rect("Episode3", {0, 0})};
  RectTransform& aside = Rect("Aside", {-1000, 0});
  RectTransform& home = Rect("Home", {-600, 0});
  SceneObject& levels = engine.CreateObject("Levels");
};

TEST_F(LevelOnOffTest, EachFrameKeepsItsShareOfTheWayLeftToTheRestPosition) {
  LevelOnOff& view = Switch(0.5f);
  // The gap to x = -600 is 400; half is kept, giving -400 and then -500, while y goes 40, 20, 10.
  pages[0]->anchoredPosition = {-200, 40};
  Frames(1);
  EXPECT_EQ(pages[0]->anchoredPosition, Vec2(-400, 20)) << "towards T while check is false";
  Frames(1);
  EXPECT_EQ(pages[0]->anchoredPosition, Vec2(-500, 10));
  // The target moves to x = -1000, so the gap of 500 shrinks to 250 and the page lands on -750.
  view.check = true;
  Frames(1);
  EXPECT_EQ(pages[0]->anchoredPosition, Vec2(-750, 5)) << "towards episode1Temp";

  view.normalizedValue = 0;
  view.check = false;
  Frames(1);
  EXPECT_EQ(pages[0]->anchoredPosition, Vec2(-600, 0)) << "0 snaps at once";
}

TEST_F(LevelOnOffTest, ClickedSwapsTheEpisodeAndLevelViews) {
  LevelOnOff& view = Switch(0);
  // Levels and page 0 both start off, so the first click has to turn them on itself. Page 0 stays
  // visible beside the level list.
  levels.SetActive(false);
  pages[0]->object().SetActive(false);

  view.Clicked();  // from the episode pages to the level list
  EXPECT_TRUE(levels.activeSelf());
  EXPECT_TRUE(pages[0]->object().activeSelf());
  EXPECT_FALSE(pages[1]->object().activeSelf());
  EXPECT_FALSE(pages[2]->object().activeSelf());
  EXPECT_TRUE(view.check);

  view.Clicked();  // and back
  EXPECT_FALSE(levels.activeSelf());
  EXPECT_TRUE(pages[0]->object().activeSelf());
  EXPECT_TRUE(pages[1]->object().activeSelf());
  EXPECT_TRUE(pages[2]->object().activeSelf());
  EXPECT_FALSE(view.check);
}

TEST_F(LevelOnOffTest, MissingPagesAndRestPositionsAreSkipped) {
  // Neither rest position is set, so the page has no target and must not drift to the origin.
  LevelOnOff& view = engine.CreateObject("Bare").AddComponent<LevelOnOff>();
  view.Episodes.emplace_back(pages[0]);
  pages[0]->anchoredPosition = {7, 7};
  Frames(2);
  EXPECT_EQ(pages[0]->anchoredPosition, Vec2(7, 7));
  view.Clicked();
  EXPECT_TRUE(view.check);
}

}  // namespace
}  // namespace outbreak
