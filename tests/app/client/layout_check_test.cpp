// The layout check's rules, each on a small screen made to break it, and a screen that keeps
// them all.
#include <gtest/gtest.h>

#include "app/client/layout_check.h"
#include "app/client/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/wheel_dial.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// Each test builds its own small tree under one canvas, with Box as the base of the other helpers.
// Problems then lays that tree out and returns what the check says about it.
class LayoutCheckTest : public LaunchFixture {
 protected:
  Theme theme;
  Fonts fonts;
  ScreenLayout screen;
  SceneObject* canvas = nullptr;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fonts.Open(Fonts::kInterfaceFont, &error)) << error;
    theme.SetSprite("Frame", {{0.3f, 0.3f, 0.3f, 1}});
    theme.SetSprite("Shop", {{0.1f, 0.1f, 0.1f, 1}, {}, {1, 1, 1, 1}, PanelKind::Opaque});
    canvas = &engine.CreateObject("Canvas");
    // Anchors at opposite corners with no size of its own make the canvas fill whatever screen
    // size is laid out.
    auto& rt = canvas->AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
  }
  // A rectangle from its lower left corner, in units of the 1920x1080 reference.
  SceneObject& Box(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
    SceneObject& o = engine.CreateObject(name, parent);
    auto& rt = o.AddComponent<RectTransform>();
    // With both anchors and the pivot in the lower left corner, anchoredPosition is the offset
    // from the parent's corner and sizeDelta is the plain size. Caption relies on this when it
    // copies sizeDelta to cover the whole of its parent.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
  }
  SceneObject& ButtonAt(const std::string& name, Vec2 at, Vec2 size = {300, 100}) {
    SceneObject& o = Box(name, canvas, at, size);
    o.AddComponent<Image>().sprite = "Frame";
    o.AddComponent<Button>();
    return o;
  }
  Text& Caption(SceneObject& on, const std::string& words, int size = 30) {
    SceneObject& label = Box("Label", &on, {0, 0}, on.GetComponent<RectTransform>()->sizeDelta);
    Text& t = label.AddComponent<Text>();
    t.text = words;
    t.fontSize = size;
    t.color = {1, 1, 1, 1};
    t.alignment = TextAlignment::MiddleCenter;
    return t;
  }
  std::vector<std::string> Problems(int w = 1280, int h = 720) {
    // The check reads the placed rectangles out of screen, so the layout has to run first, again
    // after every change to the tree.
    screen.Lay(engine, w, h, &theme.tints());
    return LayoutProblems(screen, theme, fonts);
  }
  static bool Says(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(LayoutCheckTest, AScreenThatKeepsTheRulesPasses) {
  Caption(ButtonAt("Play", {100, 100}), "Play");
  Caption(ButtonAt("Shop", {500, 100}), "Shop");
  for (auto [w, h] : kCheckedSizes) EXPECT_EQ(Problems(w, h), std::vector<std::string>{}) << w << "x" << h;
}

TEST_F(LayoutCheckTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    std::function<void()> build;
    const char* said;
  };
  // In the first case Play spans 100 to 400 across and 100 to 200 up, and Shop 300 to 600 and 120
  // to 220, so they share a patch of 100 by 80.
  const Case cases[] = {
      {"buttons on buttons", [&] { ButtonAt("Play", {100, 100}); ButtonAt("Shop", {300, 120}); },
       "/Shop lies on /Canvas/buttons on buttons/Play"},
      {"a caption too long", [&] { Caption(ButtonAt("Play", {100, 100}, {120, 60}), "Play the whole campaign"); },
       "does not fit its"},
      {"a caption too tall", [&] { Caption(ButtonAt("Play", {100, 100}, {300, 30}), "Play", 60); },
       "does not fit its"},
      {"text on text", [&] {
         Caption(Box("Quality", canvas, {100, 100}, {300, 60}), "Quality");
         Caption(Box("Low", canvas, {150, 100}, {300, 60}), "Low");
       },
       "the text \"Low\" of /Canvas/text on text/Low/Label lies on \"Quality\""},
      {"a wheel's caption too long", [&] {
         auto& wheel = Box("Wheel", canvas, {100, 100}, {400, 400}).AddComponent<WheelDial>();
         // Slices are counted from 0 in the message, so slice 1 is the second segment, the one
         // with the long caption.
         wheel.segments = {{"Gold1", "", "1 gold"}, {"Fuel1", "", "seven hundred and fifty cash"}};
       },
       "the text \"seven hundred and fifty cash\" of /Canvas/a wheel's caption too long/Wheel's slice 1 does not fit"},
      {"cut by the edge", [&] { ButtonAt("Exit", {1800, 100}); }, "/Exit lies partly off the screen"},
      {"peeking from under a panel", [&] {
         // Play reaches from 100 to 200 in height and the panel starts at 150, so the lower half
         // of the button stays uncovered.
         ButtonAt("Play", {100, 100});
         Box("Shop", canvas, {0, 150}, {1920, 930}).AddComponent<Image>().sprite = "Shop";
       },
       "/Play can still be pressed from under the panel /Canvas/peeking from under a panel/Shop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas lives through all the cases, so the groups of earlier ones are switched off to
    // keep their problems out of this one's list.
    for (auto& child : canvas->children()) child->SetActive(false);
    SceneObject& group = Box(c.name, canvas, {0, 0}, {1920, 1080});
    // The builders place things under the member canvas, so it points at the group while one runs.
    // That puts the case's name into the paths the messages are matched against. It must be set
    // back, or the next case would nest inside this one.
    SceneObject* saved = canvas;
    canvas = &group;
    c.build();
    canvas = saved;
    const std::vector<std::string> problems = Problems();
    EXPECT_TRUE(Says(problems, c.said)) << (problems.empty() ? "no problem found" : problems[0]);
  }
}

// What a panel hides wholly, and what lies wholly off the screen (a page slid aside), is no
// one's business.
TEST_F(LayoutCheckTest, WhatAPlayerCannotSeeIsNotHeldToTheRules) {
  Caption(ButtonAt("Play", {100, 100}), "Play");
  // The button ends at -900 + 300 = -600, left of the screen's edge, so no part of it shows.
  Caption(ButtonAt("Aside", {-900, 100}), "Aside");
  // The panel comes after Play and covers the full reference area. Its title is its own child and
  // stays visible, so that text is still held to the rules.
  SceneObject& shop = Box("ShopPanel", canvas, {0, 0}, {1920, 1080});
  shop.AddComponent<Image>().sprite = "Shop";
  Caption(Box("Title", &shop, {120, 120}, {400, 80}), "Shop");
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace outbreak
