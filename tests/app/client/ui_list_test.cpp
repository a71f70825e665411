#include <gtest/gtest.h>

#include "app/client/materials.h"
#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class UiListTest : public LaunchFixture {
 protected:
  Theme looks;
  UiList ui;

  SceneObject& Widget(const std::string& name, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject& o = engine.CreateObject(name, parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    rt.pivot = pivot;
    return o;
  }
  SceneObject& Canvas() { return Widget("Canvas", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}); }
  ScreenRect Rect(const SceneObject& o) {
    ScreenRect r;
    EXPECT_TRUE(ui.RectOf(o, &r)) << o.name << " was not laid out";
    return r;
  }
};

// Layout units are pixels of a 1080-high window; a 1280x720 window shows them at two thirds.
TEST_F(UiListTest, AnchorsPlaceRectanglesInWindowPixels) {
  SceneObject& canvas = Canvas();
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, position, size, pivot;
    ScreenRect expected;
  };
  const Case cases[] = {
      // centred, 300x150 units
      {"middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {0.5f, 0.5f}, {540, 310, 200, 100}},
      // a corner button 220 units in from the lower right
      {"corner", {1, 0}, {1, 0}, {-220, 220}, {220, 220}, {0.5f, 0.5f}, {1060, 500, 146.667f, 146.667f}},
      // a bar along the top, hanging from its pivot
      {"top bar", {0, 1}, {1, 1}, {0, 0}, {0, 160}, {0.5f, 1}, {0, 0, 1280, 106.667f}},
      // stretched, inset by 30 units on every side
      {"inset", {0, 0}, {1, 1}, {0, 0}, {-60, -60}, {0.5f, 0.5f}, {20, 20, 1240, 680}},
  };
  for (const Case& c : cases) Widget(c.name, &canvas, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
  GatherInterface(engine, looks, 1280, 720, ui);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect r = Rect(*canvas.Find(c.name));
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.w, c.expected.w, 0.01f);
    EXPECT_NEAR(r.h, c.expected.h, 0.01f);
  }
}

TEST_F(UiListTest, ChildrenLayOutInTheirParentAndPlainObjectsFillIt) {
  SceneObject& canvas = Canvas();
  SceneObject& panel = Widget("Panel", &canvas, {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
  SceneObject& half = Widget("Half", &panel, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
  SceneObject& plain = engine.CreateObject("Plain", &half);
  GatherInterface(engine, looks, 1920, 1080, ui);
  const ScreenRect h = Rect(half), p = Rect(plain);
  EXPECT_FLOAT_EQ(h.x, 200);
  EXPECT_FLOAT_EQ(h.y, 880);
  EXPECT_FLOAT_EQ(h.w, 200);
  EXPECT_FLOAT_EQ(p.x, h.x);
  EXPECT_FLOAT_EQ(p.w, h.w);
  // Outside every canvas nothing is laid out.
  SceneObject& loose = engine.CreateObject("Loose");
  loose.AddComponent<Image>();
  GatherInterface(engine, looks, 1920, 1080, ui);
  ScreenRect none;
  EXPECT_FALSE(ui.RectOf(loose, &none));
}

TEST_F(UiListTest, ImagesTakeTheirSpritesTintAndFillFromTheLeft) {
  looks.SetSprite("Bar", {{1, 0.5f, 0, 1}});
  SceneObject& canvas = Canvas();
  SceneObject& bar = Widget("Bar", &canvas, {0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0});
  auto& image = bar.AddComponent<Image>();
  image.sprite = "Bar";
  image.color = {1, 1, 1, 0.5f};
  image.fillAmount = 0.25f;
  GatherInterface(engine, looks, 1920, 1080, ui);
  ASSERT_EQ(ui.quads.size(), 1u);
  EXPECT_FLOAT_EQ(ui.quads[0].rect.w, 100);
  EXPECT_EQ(ui.quads[0].color, (Color{1, 0.5f, 0, 0.5f}));
  image.SetEnabled(false);
  GatherInterface(engine, looks, 1920, 1080, ui);
  EXPECT_TRUE(ui.quads.empty());
}

// A press reaches the top-most widget under it; a visible picture on top stops it, a clear one
// does not; a locked, disabled or hidden button is no target.
TEST_F(UiListTest, PressesReachTheTopmostReachableWidget) {
  SceneObject& canvas = Canvas();
  SceneObject& under = Widget("Under", &canvas, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
  under.AddComponent<Button>();
  SceneObject& over = Widget("Over", &canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
  auto& overButton = over.AddComponent<Button>();
  SceneObject& veil = Widget("Veil", &canvas, {0, 0}, {0, 0}, {150, 0}, {50, 50}, {0, 0});
  veil.AddComponent<Image>().color = {0, 0, 0, 0};
  SceneObject& cover = Widget("Cover", &canvas, {0, 0}, {0, 0}, {0, 150}, {50, 50}, {0, 0});
  cover.AddComponent<Image>();
  GatherInterface(engine, looks, 1920, 1080, ui);
  const float bottom = 1080;
  EXPECT_EQ(ui.WidgetAt(50, bottom - 50), &over);
  EXPECT_EQ(ui.WidgetAt(160, bottom - 10), &under);  // through the clear veil
  EXPECT_EQ(ui.WidgetAt(10, bottom - 160), nullptr);  // the cover is in the way
  EXPECT_EQ(ui.WidgetAt(500, 500), nullptr);
  overButton.interactable = false;
  GatherInterface(engine, looks, 1920, 1080, ui);
  EXPECT_EQ(ui.WidgetAt(50, bottom - 50), &under);
  overButton.interactable = true;
  over.SetActive(false);
  GatherInterface(engine, looks, 1920, 1080, ui);
  EXPECT_EQ(ui.WidgetAt(50, bottom - 50), &under);
}

TEST_F(UiListTest, AnInputFieldShowsItsTextOrItsPlaceholderAndACaretWhileTyped) {
  SceneObject& canvas = Canvas();
  SceneObject& field = Widget("Name", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 60});
  auto& input = field.AddComponent<InputField>();
  SceneObject& hint = Widget("Hint", &field, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& hintText = hint.AddComponent<Text>();
  hintText.text = "Enter name";
  input.placeholder = &hintText;
  auto texts = [&] {
    std::vector<std::string> out;
    for (auto& t : ui.texts) out.push_back(t.text);
    return out;
  };
  GatherInterface(engine, looks, 1920, 1080, ui);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Enter name"}));
  input.SetText("Ann");
  GatherInterface(engine, looks, 1920, 1080, ui);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Ann"}));
  const std::string typed = "Bo";
  GatherInterface(engine, looks, 1920, 1080, ui, {-1, -1, false, &field, &typed});
  EXPECT_EQ(texts(), (std::vector<std::string>{"Bo|"}));
}

}  // namespace
}  // namespace outbreak
