#include <gtest/gtest.h>

#include <cmath>

#include "app/client/icons.h"
#include "app/client/map_marks.h"
#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "platform/ui/map_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/wheel_dial.h"
#include "tests/platform/ui/rect_widgets.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class UiListTest : public LaunchFixture {
 protected:
  Theme looks;
  ScreenLayout screen;
  UiList ui;

  SceneObject& Widget(const std::string& name, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    return RectWidget(engine, name, parent, anchorMin, anchorMax, position, size, pivot);
  }
  SceneObject& Canvas() { return RectCanvas(engine); }
};

TEST_F(UiListTest, ImagesTakeTheirSpritesTintAndFillFromTheLeft) {
  looks.SetSprite("Bar", {{1, 0.5f, 0, 1}});
  SceneObject& canvas = Canvas();
  SceneObject& bar = Widget("Bar", &canvas, {0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0});
  auto& image = bar.AddComponent<Image>();
  image.sprite = "Bar";
  image.color = {1, 1, 1, 0.5f};
  image.fillAmount = 0.25f;
  LayAndGather(engine, looks, 1920, 1080, screen, ui);
  ASSERT_EQ(ui.quads.size(), 1u);
  EXPECT_FLOAT_EQ(ui.quads[0].rect.w, 100);
  EXPECT_EQ(ui.quads[0].color, (Color{1, 0.5f, 0, 0.5f}));
  image.SetEnabled(false);
  LayAndGather(engine, looks, 1920, 1080, screen, ui);
  EXPECT_TRUE(ui.quads.empty());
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
  LayAndGather(engine, looks, 1920, 1080, screen, ui);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Enter name"}));
  input.SetText("Ann");
  LayAndGather(engine, looks, 1920, 1080, screen, ui);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Ann"}));
  const std::string typed = "Bo";
  LayAndGather(engine, looks, 1920, 1080, screen, ui, {-1, -1, false, &field, &typed});
  EXPECT_EQ(texts(), (std::vector<std::string>{"Bo|"}));
}

// A map 600 pixels wide spans 60 m: 10 pixels a metre, north up, east right, centred on the
// player. The pin on a checkpoint beyond the edge is held inside the edge in its direction; an
// enemy off the map has no dot; the player's arrow turns the way the player faces.
TEST_F(UiListTest, AMapPlacesItsMarksOnTheWorldAroundThePlayer) {
  SceneObject& canvas = Canvas();
  SceneObject& panel = Widget("Map", &canvas, {0, 1}, {0, 1}, {0, 0}, {600, 400}, {0, 1});
  auto& map = panel.AddComponent<MapView>();
  map.metres = 40;
  SceneObject& player = engine.CreateObject("Player");
  player.tag = "Player";
  player.transform.SetPosition({100, 0, 50});
  player.transform.SetRotation(EulerDegrees(Vec3(0, 90, 0)));  // facing east
  SceneObject& near = engine.CreateObject("Near");
  near.tag = "Enemies";
  near.transform.SetPosition({105, 0, 48});
  SceneObject& far = engine.CreateObject("Far");
  far.tag = "Enemies";
  far.transform.SetPosition({200, 0, 50});
  SceneObject& goal = engine.CreateObject("Checkpoint");
  goal.transform.SetPosition({100, 0, 150});
  map.marked = &goal;
  LayAndGather(engine, looks, 1920, 1080, screen, ui);

  ASSERT_EQ(ui.maps.size(), 1u);
  const UiMap& shown = ui.maps[0];
  EXPECT_FLOAT_EQ(shown.pixelsPerMetre, 10);
  EXPECT_EQ(MapPoint(shown, {103, 0, 52}), (Vec2{330, 180})) << "east right, north up";
  auto marks = [&](const char* icon) {
    std::vector<const UiQuad*> out;
    for (const UiQuad& q : ui.quads)
      if (q.icon == IconAtlas::IndexOf(icon)) out.push_back(&q);
    return out;
  };
  const auto pins = marks("marker"), dots = marks("dot"), arrows = marks("map-hero");
  ASSERT_EQ(pins.size(), 1u);
  EXPECT_FLOAT_EQ(pins[0]->rect.Centre().x, 300);
  EXPECT_FLOAT_EQ(pins[0]->rect.y, 0) << "held at the top edge";
  ASSERT_EQ(dots.size(), 1u) << "only the enemy on the map";
  EXPECT_EQ(dots[0]->rect.Centre(), (Vec2{350, 220}));
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0]->rect.Centre(), (Vec2{300, 200}));
  EXPECT_NEAR(arrows[0]->turn, std::acos(0.0f), 1e-4) << "a quarter turn clockwise for east";
  // The map, then its marks: what the layout puts above the map comes after them all.
  ASSERT_EQ(ui.order.front().kind, UiItem::Kind::Map);

  panel.GetComponent<RectTransform>()->anchoredPosition = {-700, 0};
  LayAndGather(engine, looks, 1920, 1080, screen, ui);
  EXPECT_TRUE(ui.maps.empty()) << "a map slid off the screen is not drawn";
  EXPECT_TRUE(ui.quads.empty());
}

// The wheel is drawn as it stands: its slices in their sprites' colours, and the caption nearest
// the pointer (the top of its circle) is the one of the slice the wheel says lies under it,
// however far it has turned.
TEST_F(UiListTest, AWheelShowsUnderItsPointerTheSliceItRestsOn) {
  looks.SetSprite("Red", {{1, 0, 0, 1}});
  looks.SetSprite("Blue", {{0, 0, 1, 1}});
  SceneObject& canvas = Canvas();
  auto& dial = Widget("Wheel", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}).AddComponent<WheelDial>();
  for (const char* label : {"A", "B", "C", "D", "E"})
    dial.segments.push_back({label, label[0] % 2 ? "Red" : "Blue", label});
  for (float angle : {0.0f, 30.0f, 71.9f, 144.0f, -100.0f, 1583.0f}) {
    SCOPED_TRACE(angle);
    dial.angle = angle;
    LayAndGather(engine, looks, 1920, 1080, screen, ui);
    ASSERT_EQ(ui.wheels.size(), 1u);
    EXPECT_EQ(ui.wheels[0].angle, angle);
    EXPECT_EQ(ui.wheels[0].slices[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(ui.wheels[0].slices[1], (Color{0, 0, 1, 1}));
    ASSERT_EQ(ui.texts.size(), 5u);
    const UiText* top = &ui.texts[0];
    for (const UiText& t : ui.texts)
      if (t.rect.y < top->rect.y) top = &t;
    EXPECT_EQ(top->text, dial.segments[static_cast<size_t>(dial.SegmentUnderPointer())].label);
  }
}

// The keys' focus wears the theme's focus frame inside the widget's own edges (a neighbour or a
// mask beside it cannot hide it), and only the focused widget does.
TEST_F(UiListTest, TheKeysFocusIsFramedInsideTheWidget) {
  SceneObject& canvas = Canvas();
  SceneObject& play = Widget("Play", &canvas, {0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0});
  play.AddComponent<Image>();
  play.AddComponent<Button>();
  SceneObject& shop = Widget("Shop", &canvas, {0, 0}, {0, 0}, {400, 0}, {400, 100}, {0, 0});
  shop.AddComponent<Image>();
  shop.AddComponent<Button>();
  auto framed = [&] {
    std::vector<ScreenRect> out;
    for (const UiQuad& q : ui.quads)
      if (q.color == looks.focusColor) out.push_back(q.rect);
    return out;
  };
  LayAndGather(engine, looks, 1920, 1080, screen, ui);
  EXPECT_TRUE(framed().empty());
  UiPointer keys;
  keys.keyFocus = &shop;
  LayAndGather(engine, looks, 1920, 1080, screen, ui, keys);
  const std::vector<ScreenRect> frame = framed();
  ASSERT_EQ(frame.size(), 4u);
  ScreenRect shopRect;
  ASSERT_TRUE(screen.RectOf(shop, &shopRect));
  for (const ScreenRect& side : frame) {
    EXPECT_GE(side.x, shopRect.x);
    EXPECT_GE(side.y, shopRect.y);
    EXPECT_LE(side.x + side.w, shopRect.x + shopRect.w + 0.01f);
    EXPECT_LE(side.y + side.h, shopRect.y + shopRect.h + 0.01f);
    EXPECT_FLOAT_EQ(std::min(side.w, side.h), looks.focusWidth);
  }
}

}  // namespace
}  // namespace outbreak
