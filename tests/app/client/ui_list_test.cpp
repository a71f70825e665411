#include <gtest/gtest.h>

#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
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
