// Where widgets lie on screens of several shapes, and what a finger meets at a point.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/sprite_tints.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touch_control.h"
#include "tests/platform/ui/rect_widgets.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class WidgetLayoutTest : public LaunchFixture {
 protected:
  ScreenLayout screen;

  SceneObject& Widget(const std::string& name, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    return RectWidget(engine, name, parent, anchorMin, anchorMax, position, size, pivot);
  }
  SceneObject& Canvas() { return RectCanvas(engine); }
  ScreenRect Rect(const SceneObject& o) {
    ScreenRect r;
    EXPECT_TRUE(screen.RectOf(o, &r)) << o.name << " was not laid out";
    return r;
  }
  const SceneObject* ObjectAt(Vec2 pixel) const {
    const Component* widget = screen.WidgetAt(pixel.x, pixel.y);
    return widget ? &widget->object() : nullptr;
  }
};

// Layout units are pixels of a 1920x1080 screen; a 1280x720 screen shows them at two thirds.
TEST_F(WidgetLayoutTest, AnchorsPlaceRectanglesInScreenPixels) {
  SceneObject& canvas = Canvas();
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, position, size, pivot;
    ScreenRect expected;
  };
  const Case cases[] = {
      // centred, 300x150 units
      {"middle",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {300, 150},
       {0.5f, 0.5f},
       {540, 310, 200, 100}},
      // a corner button 220 units in from the lower right
      {"corner",
       {1, 0},
       {1, 0},
       {-220, 220},
       {220, 220},
       {0.5f, 0.5f},
       {1060, 500, 146.667f, 146.667f}},
      // a bar along the top, hanging from its pivot
      {"top bar", {0, 1}, {1, 1}, {0, 0}, {0, 160}, {0.5f, 1}, {0, 0, 1280, 106.667f}},
      // stretched, inset by 30 units on every side
      {"inset", {0, 0}, {1, 1}, {0, 0}, {-60, -60}, {0.5f, 0.5f}, {20, 20, 1240, 680}},
  };
  for (const Case& c : cases)
    Widget(c.name, &canvas, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
  screen.Lay(engine, 1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect r = Rect(*canvas.Find(c.name));
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.w, c.expected.w, 0.01f);
    EXPECT_NEAR(r.h, c.expected.h, 0.01f);
  }
}

TEST_F(WidgetLayoutTest, ChildrenLayOutInTheirParentAndPlainObjectsFillIt) {
  SceneObject& canvas = Canvas();
  SceneObject& panel = Widget("Panel", &canvas, {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
  SceneObject& half = Widget("Half", &panel, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
  SceneObject& plain = engine.CreateObject("Plain", &half);
  SceneObject& loose = engine.CreateObject("Loose");
  loose.AddComponent<Image>();
  screen.Lay(engine, 1920, 1080);
  const ScreenRect h = Rect(half), p = Rect(plain);
  EXPECT_FLOAT_EQ(h.x, 200);
  EXPECT_FLOAT_EQ(h.y, 880);
  EXPECT_FLOAT_EQ(h.w, 200);
  EXPECT_FLOAT_EQ(p.x, h.x);
  EXPECT_FLOAT_EQ(p.w, h.w);
  ScreenRect none;
  EXPECT_FALSE(screen.RectOf(loose, &none)) << "outside every canvas nothing is laid out";
}

// One screen of every kind of case, laid out at four sizes: where a finger lands on each widget
// (in layout units, y down) or why it cannot.
TEST_F(WidgetLayoutTest, WhatAFingerReachesOnScreensOfEveryShape) {
  SceneObject& canvas = Canvas();
  // A corner button hanging from its lower right pivot, 20 units in.
  Widget("Corner", &canvas, {1, 0}, {1, 0}, {-20, 20}, {200, 100}, {1, 0}).AddComponent<Button>();
  // A bar stretched along the top, with a button at its right end inside it.
  SceneObject& bar = Widget("TopBar", &canvas, {0, 1}, {1, 1}, {0, 0}, {0, 120}, {0.5f, 1});
  bar.AddComponent<Image>();
  Widget("Cash", &bar, {1, 0.5f}, {1, 0.5f}, {-100, 0}, {160, 80}).AddComponent<Button>();
  // A button with an icon over its left half: the icon is part of the button.
  SceneObject& iconed = Widget("Iconed", &canvas, {0, 0.5f}, {0, 0.5f}, {150, 0}, {200, 100});
  iconed.AddComponent<Button>();
  Widget("Icon", &iconed, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}).AddComponent<Image>();
  // A button beneath an opaque panel, and the panel's own OK button.
  SceneObject& beneath = Widget("Beneath", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  beneath.AddComponent<Button>();
  SceneObject& panel = Widget("Panel", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
  panel.AddComponent<Image>();
  Widget("Ok", &panel, {0.5f, 0}, {0.5f, 0}, {0, 60}, {200, 80}).AddComponent<Button>();
  // A button whose right half lies under a strip: the finger goes to the middle of the rest.
  Widget("Half", &canvas, {1, 0.5f}, {1, 0.5f}, {-300, 0}, {200, 100}).AddComponent<Button>();
  Widget("Strip", &canvas, {1, 0.5f}, {1, 0.5f}, {-300, 0}, {100, 300}, {0, 0.5f})
      .AddComponent<Image>();
  // A clear veil over the corner button stops nothing.
  Widget("Veil", &canvas, {1, 0}, {1, 0}, {0, 0}, {400, 400}, {1, 0}).AddComponent<Image>().color =
      {1, 1, 1, 0};
  // Out of reach.
  SceneObject& hiddenParent =
      Widget("HiddenParent", &canvas, {0, 0}, {0, 0}, {100, 100}, {100, 100});
  Widget("InHidden", &hiddenParent, {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<Button>();
  hiddenParent.SetActive(false);
  Widget("Flat", &canvas, {0, 0}, {0, 0}, {300, 300}, {0, 80}).AddComponent<Button>();
  Widget("Away", &canvas, {1, 0.5f}, {1, 0.5f}, {400, 0}, {100, 100}).AddComponent<Button>();
  Widget("Locked", &canvas, {0, 0}, {0, 0}, {600, 100}, {100, 100})
      .AddComponent<Button>()
      .interactable = false;
  Widget("Switched", &canvas, {0, 0}, {0, 0}, {800, 100}, {100, 100})
      .AddComponent<Toggle>()
      .SetEnabled(false);
  Widget("Words", &canvas, {0, 0}, {0, 0}, {1000, 100}, {100, 100});

  using Why = Reach::Why;
  struct Case {
    const char* path;
    Why why;
    float fromRight;  // the expected point, in units: from the right edge when set, else from the
                      // left
    Vec2 at;  // y: on a 1080-high screen
    const char* said;
    // How much of a taller screen's extra height lies above the point: 0 for a widget hanging
    // from the top, a half for one in the middle, all of it for one standing on the bottom.
    float rise = 0.5f;
  };
  const Case cases[] = {
      {"/Canvas/Corner", Why::Reachable, 120, {0, 1010}, nullptr, 1},
      {"/Canvas/TopBar/Cash", Why::Reachable, 100, {0, 60}, nullptr, 0},
      {"/Canvas/Iconed", Why::Reachable, 0, {150, 540}, nullptr},
      {"/Canvas/Panel/Ok", Why::Reachable, 0, {0, 680}, nullptr},
      {"/Canvas/Half", Why::Reachable, 350, {0, 540}, nullptr},
      {"/Canvas/Beneath", Why::Covered, 0, {}, "is covered by /Canvas/Panel at "},
      {"/Canvas/HiddenParent/InHidden", Why::Inactive, 0, {}, "is inactive"},
      {"/Canvas/Flat", Why::ZeroSize, 0, {}, "has zero size"},
      {"/Canvas/Away", Why::OffScreen, 0, {}, "is off screen"},
      {"/Canvas/Locked", Why::NotInteractable, 0, {}, "is not interactable"},
      {"/Canvas/Switched", Why::Disabled, 0, {}, "is disabled"},
      {"/Canvas/Words",
       Why::NotAWidget,
       0,
       {},
       "carries no button, toggle, input field or touch control"},
  };
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{1024, 768}, Size{2560, 1080}}) {
    screen.Lay(engine, size.w, size.h);
    const float unitsWide = static_cast<float>(size.w) / screen.scale();
    const float taller = static_cast<float>(size.h) / screen.scale() - 1080;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " " + c.path);
      const SceneObject* widget = engine.FindPath(c.path);
      ASSERT_NE(widget, nullptr);
      const Reach reach = screen.ReachOf(*widget);
      EXPECT_EQ(reach.why, c.why) << screen.Describe(reach);
      if (c.said) {
        EXPECT_EQ(screen.Describe(reach).rfind(c.said, 0), 0u) << screen.Describe(reach);
        continue;
      }
      const Vec2 units = screen.ToUnits(reach.point);
      const float x = c.fromRight > 0 ? unitsWide - c.fromRight : c.at.x;
      const float middle = unitsWide / 2;
      EXPECT_NEAR(units.x, c.fromRight > 0 || c.at.x > 0 ? x : middle, 0.01f);
      EXPECT_NEAR(units.y, c.at.y + c.rise * taller, 0.01f);
      EXPECT_EQ(ObjectAt(reach.point), widget) << "a press at the point reaches it";
    }
    // The panel keeps presses from what lies under it, and the veil lets them through.
    const Vec2 middle = screen.screen().Centre();
    EXPECT_EQ(screen.TopAt(middle.x, middle.y)->object, &panel);
    EXPECT_EQ(ObjectAt(middle), nullptr);
    EXPECT_EQ(ObjectAt(screen.ToPixels({unitsWide - 30, 1050 + taller})), engine.FindPath("/Canvas/Corner"));
  }
}

// A point on a rectangle's left or top edge is inside it, on its right or bottom edge outside,
// so that two buttons side by side never both take a press.
TEST_F(WidgetLayoutTest, EdgesBelongToOneSideOnly) {
  SceneObject& canvas = Canvas();
  SceneObject& left = Widget("Left", &canvas, {0, 1}, {0, 1}, {0, 0}, {100, 100}, {0, 1});
  left.AddComponent<Button>();
  SceneObject& right = Widget("Right", &canvas, {0, 1}, {0, 1}, {100, 0}, {100, 100}, {0, 1});
  right.AddComponent<Button>();
  screen.Lay(engine, 1920, 1080);
  EXPECT_EQ(ObjectAt({0, 0}), &left);
  EXPECT_EQ(ObjectAt({100, 50}), &right);
  EXPECT_EQ(ObjectAt({200, 50}), nullptr);
  EXPECT_EQ(ObjectAt({50, 100}), nullptr);
}

// Whether a picture stops a finger is whether it shows: its colour times its sprite's tint.
TEST_F(WidgetLayoutTest, APictureCatchesThePointerOnlyWhereItShows) {
  SceneObject& canvas = Canvas();
  SceneObject& under = Widget("Under", &canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  under.AddComponent<Button>();
  SceneObject& cover = Widget("Cover", &canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Image& image = cover.AddComponent<Image>();
  image.sprite = "Glass";
  SpriteTints tints;
  screen.Lay(engine, 1280, 720, &tints);
  EXPECT_FALSE(screen.ReachOf(under).reachable()) << "an unknown sprite takes the fallback tint";
  tints.Set("Glass", {1, 1, 1, 0});
  screen.Lay(engine, 1280, 720, &tints);
  EXPECT_TRUE(screen.ReachOf(under).reachable()) << "a clear sprite shows nothing";
  image.SetEnabled(false);
  tints.Set("Glass", {1, 1, 1, 1});
  screen.Lay(engine, 1280, 720, &tints);
  EXPECT_TRUE(screen.ReachOf(under).reachable()) << "a switched-off image shows nothing";
}

// A dialog's panel shades the whole screen: nothing behind it takes a press, what is on it does,
// and it lies over every root; a root with a higher sorting order lies on top of the scene's
// own, whatever came first.
TEST_F(WidgetLayoutTest, ADialogShadesTheScreenAndSortingOrderStacksRoots) {
  SpriteTints tints;
  tints.Set("Dialog", {1, 1, 1, 1});
  tints.SetShading("Dialog");
  SceneObject& kept = Widget("Kept", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  SceneObject& badge = Widget("Badge", &kept, {0, 0}, {0, 0}, {100, 100}, {100, 100}, {0, 0});
  badge.AddComponent<Button>();
  SceneObject& canvas = Canvas();
  SceneObject& menu = Widget("Menu", &canvas, {0, 0}, {0, 0}, {100, 100}, {400, 400}, {0, 0});
  menu.AddComponent<Button>();
  screen.Lay(engine, 1920, 1080, &tints);
  EXPECT_EQ(screen.ReachOf(badge).cover, &menu) << "scene order: the later root lies on top";
  kept.AddComponent<class Canvas>().sortingOrder = 1;
  screen.Lay(engine, 1920, 1080, &tints);
  EXPECT_TRUE(screen.ReachOf(badge).reachable());

  SceneObject& dialog = Widget("Dialog", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
  dialog.AddComponent<Image>().sprite = "Dialog";
  SceneObject& ok = Widget("Ok", &dialog, {0.5f, 0}, {0.5f, 0}, {0, 60}, {200, 80});
  ok.AddComponent<Button>();
  screen.Lay(engine, 1920, 1080, &tints);
  EXPECT_EQ(screen.ReachOf(menu).cover, &dialog);
  EXPECT_EQ(screen.ReachOf(badge).cover, &dialog) << "a dialog lies over every root";
  EXPECT_TRUE(screen.ReachOf(ok).reachable());
  EXPECT_EQ(ObjectAt({10, 10}), nullptr);
}

// The touch stick shows, and takes a finger, only while the hands are on the touch screen.
TEST_F(WidgetLayoutTest, TouchControlsShowOnlyToTouch) {
  SceneObject& canvas = Canvas();
  SceneObject& stick = Widget("Stick", &canvas, {0, 0}, {0, 0}, {260, 260}, {300, 300});
  stick.AddComponent<TouchControl>();
  SceneObject& knob = Widget("Knob", &stick, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  knob.AddComponent<Button>();
  screen.Lay(engine, 1280, 720);
  EXPECT_TRUE(screen.ReachOf(knob).reachable());
  screen.Lay(engine, 1280, 720, nullptr, false);
  EXPECT_EQ(screen.Find(stick), nullptr);
  EXPECT_FALSE(screen.ReachOf(knob).reachable());
}

// A mask's children show, and take presses, only inside its rectangle.
TEST_F(WidgetLayoutTest, AMaskCutsWhatLiesBeyondIt) {
  SceneObject& canvas = Canvas();
  SceneObject& window = Widget("Window", &canvas, {0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0});
  window.AddComponent<RectMask>();
  SceneObject& strip = Widget("Strip", &window, {0, 0}, {0, 0}, {-300, 0}, {1200, 200}, {0, 0});
  SceneObject& inside = Widget("Inside", &strip, {0, 0}, {0, 0}, {450, 50}, {100, 100}, {0, 0});
  inside.AddComponent<Button>();
  SceneObject& beyond = Widget("Beyond", &strip, {0, 0}, {0, 0}, {1000, 50}, {100, 100}, {0, 0});
  beyond.AddComponent<Button>();
  screen.Lay(engine, 1920, 1080);
  EXPECT_TRUE(screen.ReachOf(inside).reachable());
  EXPECT_FALSE(screen.ReachOf(beyond).reachable());
  const PlacedObject* cut = screen.Find(strip);
  ASSERT_NE(cut, nullptr);
  EXPECT_FLOAT_EQ(cut->visible.x, 100);
  EXPECT_FLOAT_EQ(cut->visible.w, 400);
  EXPECT_FLOAT_EQ(cut->rect.w, 1200);
  EXPECT_EQ(ObjectAt({1050, 1080 - 150}), nullptr) << "beyond the window nothing catches";
}

// The window's typeface measures without a window, as it draws: wider for more words, taller
// once the lines wrap.
TEST_F(WidgetLayoutTest, TextsAreMeasuredWithTheWindowsFont) {
  Fonts fonts;
  std::string error;
  ASSERT_TRUE(fonts.Open(Fonts::kInterfaceFont, &error)) << error;
  const TextSize play = fonts.Measure("Play", 28, 1000);
  const TextSize longer = fonts.Measure("Play the next level", 28, 1000);
  const TextSize wrapped = fonts.Measure("Play the next level", 28, play.width * 2);
  EXPECT_GT(play.width, 0);
  EXPECT_GT(longer.width, play.width);
  EXPECT_GT(wrapped.height, longer.height);
  EXPECT_EQ(fonts.Measure("", 28, 1000).width, 0);
  Fonts none;
  EXPECT_FALSE(none.Open("/no/such/font.ttf", &error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace outbreak
