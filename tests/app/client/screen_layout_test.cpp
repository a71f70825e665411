// The real screens laid out as the window draws them, without a window: what a player reads must
// not be drawn over by other texts, and what a player must press must show and say what it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/client/materials.h"
#include "app/client/ui_list.h"
#include "levelplay/info_dialoge.h"
#include "platform/engine/scene_file.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/store/profile_store.h"
#include "platform/ui/button.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;
constexpr int kWidth = 1280, kHeight = 720;

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ScreenLayoutTest : public LaunchFixture {
 protected:
  MaterialTable looks;
  PhysicsWorld physics;
  NavWorld navigation;
  UiList ui;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(looks.Load(kAssets / "config" / "materials.json", &error)) << error;
    SceneFiles::Install(kAssets);
    engine.SetPhysics(&physics);
  }
  void Open(const std::string& scene) {
    engine.LoadScene(scene);
    Frames(2);
  }
  void Lay() { GatherInterface(engine, looks, kWidth, kHeight, ui); }
  const UiText* Shown(const std::string& text) const {
    for (const UiText& t : ui.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  // Every pair of visible texts whose boxes cross, as "a" over "b".
  std::vector<std::string> CrossingTexts() const {
    std::vector<std::string> found;
    for (size_t i = 0; i < ui.texts.size(); ++i)
      for (size_t j = i + 1; j < ui.texts.size(); ++j)
        if (!ui.texts[i].text.empty() && !ui.texts[j].text.empty() &&
            Overlap(ui.texts[i].rect, ui.texts[j].rect))
          found.push_back("\"" + ui.texts[i].text + "\" over \"" + ui.texts[j].text + "\"");
    return found;
  }
};

// A level's own texts come and go while the checkpoint arrow's description stays on: at these
// moments both are up, and neither may be drawn over the other.
TEST_F(ScreenLayoutTest, LevelTextsAndTheArrowTextAreReadableTogether) {
  struct Case {
    int level;
    double at;
    const char* levelText;
    const char* arrowText;
  };
  const Case cases[] = {
      {0, 2.5, "Welcome to the outbreak", "Follow the arrow"},
      {3, 8, "Find the survivors", "Enter the yard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    launch.store().SetInt("CurrentSelectedLevel", c.level);
    launch.store().SetInt("IsTutorial ", 7);
    Open("StoryOne_Levels");
    RunFor(c.at);
    Lay();
    ASSERT_TRUE(Shown(c.levelText));
    ASSERT_TRUE(Shown(c.arrowText));
    EXPECT_EQ(CrossingTexts(), std::vector<std::string>{});
  }
}

// The main menu's tutorial rings the Play button and points at it; a press on the button still
// reaches it and its label is not hidden under the marker.
TEST_F(ScreenLayoutTest, TheMenuTutorialPointsAtPlayWithoutCoveringIt) {
  launch.store().SetInt("MenuTutorial", 0);
  Open("Menus");
  Lay();
  const SceneObject* play = engine.FindPath("/Canvas/MainMenuPanal/MissionButton");
  const SceneObject* hand = engine.FindPath("/Canvas/MainMenuPanal/MissionTutorial");
  ASSERT_TRUE(play && hand);
  ASSERT_TRUE(hand->activeInHierarchy());
  ScreenRect button, pointer;
  ASSERT_TRUE(ui.RectOf(*play, &button));
  ASSERT_TRUE(ui.RectOf(*hand, &pointer));
  EXPECT_FALSE(Overlap(button, pointer));
  EXPECT_LT(button.y - (pointer.y + pointer.h), 40.0f) << "the hand is far from the button";
  for (float fx : {0.1f, 0.5f, 0.9f})
    for (float fy : {0.1f, 0.5f, 0.9f})
      EXPECT_EQ(ui.WidgetAt(button.x + fx * button.w, button.y + fy * button.h), play);
  // Play's label is drawn after everything that covers the button's rectangle.
  size_t labelAt = 0, lastCover = 0;
  for (size_t k = 0; k < ui.order.size(); ++k) {
    const UiItem& item = ui.order[k];
    if (item.isText && ui.texts[item.index].text == "Play") labelAt = k;
    if (!item.isText && Overlap(ui.quads[item.index].rect, button)) lastCover = k;
  }
  EXPECT_GT(labelAt, lastCover);
}

// Both info dialogs, the menu's and the level's: the button that closes them says so.
TEST_F(ScreenLayoutTest, TheInfoDialogsButtonCarriesItsLabel) {
  struct Case {
    const char* scene;
    const char* dialog;
  };
  const Case cases[] = {{"Menus", "/Canvas/infoDialoge"}, {"GamePlay", "/LevelPlay/Canvas/infoDialoge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    SceneObject* dialog = engine.FindPath(c.dialog);
    ASSERT_TRUE(dialog);
    InfoDialoge* info = dialog->GetComponent<InfoDialoge>();
    ASSERT_TRUE(info);
    info->ShowInformation("Not enough cash");
    Frames(1);
    Lay();
    const SceneObject* close = engine.FindPath(std::string(c.dialog) + "/infoDialogeMenu/CloseButton");
    ASSERT_TRUE(close && close->GetComponent<Button>());
    ScreenRect button;
    ASSERT_TRUE(ui.RectOf(*close, &button));
    const UiText* ok = Shown("OK");
    ASSERT_TRUE(ok) << "the close button shows no label";
    EXPECT_TRUE(button.Contains(ok->rect.x + ok->rect.w / 2, ok->rect.y + ok->rect.h / 2));
  }
}

}  // namespace
}  // namespace outbreak
