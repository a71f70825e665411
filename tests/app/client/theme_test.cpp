// The interface's look: the shipped theme, its refusals, the icons our code draws, and what the
// window draws for a widget's states, a panel and a modal.
#include <gtest/gtest.h>

#include <set>

#include "app/client/icons.h"
#include "app/client/scene_names.h"
#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;

TEST(Theme, TheShippedThemeDrawsEverySpriteTheScenesName) {
  Theme theme;
  std::string error;
  // The icon names are passed along so that the sprites' icons can be checked against those the
  // atlas draws.
  ASSERT_TRUE(theme.Load(kAssets / "config" / "theme.json", &error, &IconAtlas::Names())) << error;
  const std::vector<NameUse> uses = SpriteNamesIn(kAssets);
  // Keeps the loop below from passing on an empty or nearly empty list, should the scan of the
  // scenes find too little.
  EXPECT_GT(uses.size(), 100u);
  for (const NameUse& use : uses) EXPECT_TRUE(theme.Knows(use.name)) << use.file << ": " << use.where << ": " << use.name;
  EXPECT_EQ(theme.Style("ShopPanel").panel, PanelKind::Opaque);
  EXPECT_EQ(theme.Style("InfoDialogPanel").panel, PanelKind::Modal);
  EXPECT_EQ(theme.Style("Lock").icon, "lock");
}

TEST(Theme, BadEntriesAreRefusedWithWhereAndWhy) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is a piece to be found in the error, so its start and end may vary. In the
  // overflow row, column 26 is the last digit of 1e400, a number beyond the range of a double. The
  // last row pairs a valid fill with an unknown key: one bad key refuses the whole text.
  const Case cases[] = {
      {"[]", "t.json: expected an object, found an array"},
      {"{\"colors\": {\"panel\": 1e400}}", "t.json: invalid JSON at line 1, column 26: number overflow"},
      {R"({"colours": {}})", "t.json: /colours: unknown; expected one of"},
      {R"({"colors": {"focus": "yellow"}})", "t.json: /colors/focus: expected a colour"},
      {R"({"type": {"input": 0}})", "t.json: /type/input: expected a number from 1"},
      {R"({"button": {"disabled": 2}})", "t.json: /button/disabled: expected a number from 0"},
      {R"({"sprites": {"Lock": {"icon": "padlock"}}})", "t.json: /sprites/Lock/icon: no icon is called \"padlock\""},
      {R"({"sprites": {"Box": {"panel": "glass"}}})", "t.json: /sprites/Box/panel: expected \"opaque\" or \"modal\""},
      {R"({"sprites": {"Box": {"fill": "#FFFFFF", "size": 3}}})", "t.json: /sprites/Box/size: unknown"},
  };
  for (const Case& c : cases) {
    Theme theme;
    // Set before parsing, so that a Parse which cleared or replaced the table before finding the
    // error would be caught.
    theme.SetSprite("Kept", {{0, 0, 0, 1}});
    std::string error;
    EXPECT_FALSE(theme.Parse(c.text, "t.json", &error, &IconAtlas::Names())) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(theme.Knows("Kept"));  // a refused file changes nothing
  }
}

TEST(Theme, StatesBrightenDarkenAndGreyAButton) {
  Theme theme;
  const Color c{0.4f, 0.2f, 0.1f, 1};
  EXPECT_EQ(theme.InState(c, WidgetState::Normal), c);
  EXPECT_GT(theme.InState(c, WidgetState::Hover).r, c.r);
  EXPECT_LT(theme.InState(c, WidgetState::Pressed).r, c.r);
  const Color locked = theme.InState(c, WidgetState::Disabled);
  EXPECT_LT(locked.a, c.a);
  // Red minus blue is 0.4 - 0.1 = 0.3 in the given colour; a move towards grey makes that gap
  // smaller.
  EXPECT_LT(locked.r - locked.b, c.r - c.b);  // less colourful
}

// Every icon is drawn, inside its cell, and tells itself apart from the others.
TEST(Icons, EveryIconIsDrawnAndDistinct) {
  const IconAtlas atlas = IconAtlas::Draw();
  // Holds the alpha masks of the icons seen so far. Colour is left out, so two icons of the same
  // shape in different colours would count as alike.
  std::set<std::vector<uint8_t>> seen;
  for (const std::string& name : atlas.names) {
    SCOPED_TRACE(name);
    int covered = 0;
    std::vector<uint8_t> alpha;
    for (int y = 0; y < IconAtlas::kCell; ++y)
      for (int x = 0; x < IconAtlas::kCell; ++x) {
        // The low byte of the pixel is its alpha.
        const uint8_t a = atlas.PixelOf(name, x, y) & 0xFF;
        alpha.push_back(a);
        covered += a > 128;
      }
    // At least a twentieth of the cell, 5%, must be more than half opaque, so a stray dot does not
    // pass for an icon.
    EXPECT_GT(covered, IconAtlas::kCell * IconAtlas::kCell / 20);
    EXPECT_TRUE(seen.insert(alpha).second) << "drawn like another icon";
    float u0, v0, u1, v1;
    EXPECT_TRUE(atlas.Cell(name, &u0, &v0, &u1, &v1));
    EXPECT_LE(u1, 1.0f);
    EXPECT_LE(v1, 1.0f);
  }
  // One float can stand for all four results, since the lookup is expected to fail and the value
  // is not read.
  float u;
  EXPECT_FALSE(atlas.Cell("nonesuch", &u, &u, &u, &u));
}

// Builds a small canvas by hand, lays it out at 1920 x 1080 and looks at the quads gathered for
// drawing. screen and ui hold the result of the last Lay, so a test must call Lay again after
// changing an object or the pointer, before it asks FillOf or screen.
class InterfaceLookTest : public LaunchFixture {
 protected:
  Theme theme;
  ScreenLayout screen;
  UiList ui;
  SceneObject* canvas = nullptr;

  void Lay(const UiPointer& pointer = {}) { LayAndGather(engine, theme, 1920, 1080, screen, ui, pointer); }

  void SetUp() override {
    // Mid grey leaves room on both sides: hover can brighten it and a press can darken it without
    // reaching 1 or 0.
    theme.SetSprite("Frame", {{0.5f, 0.5f, 0.5f, 1}});
    theme.SetSprite("Dialog", {{0.2f, 0.2f, 0.2f, 1}, {}, {1, 1, 1, 1}, PanelKind::Modal});
    theme.SetSprite("Shop", {{0.1f, 0.1f, 0.1f, 1}, {}, {1, 1, 1, 1}, PanelKind::Opaque});
    // The fill is fully transparent, so the icon is what shows of this sprite.
    theme.SetSprite("Locked", {{0, 0, 0, 0}, "lock", {1, 1, 1, 1}, PanelKind::None});
    canvas = &Box("Canvas", nullptr, {0, 0}, {0, 0}, "");
    // Box pins both anchors to the lower left corner; moving the upper one to {1, 1} with a size
    // of zero stretches the canvas over the whole screen.
    canvas->GetComponent<RectTransform>()->anchorMax = {1, 1};
  }
  // Places a rectangle by its lower left corner, measured right and up from the parent's lower
  // left corner. An empty sprite name adds no Image.
  SceneObject& Box(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, const std::string& sprite) {
    SceneObject& o = engine.CreateObject(name, parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    if (!sprite.empty()) o.AddComponent<Image>().sprite = sprite;
    return o;
  }
  SceneObject& ButtonAt(const std::string& name, SceneObject* parent, Vec2 at) {
    SceneObject& o = Box(name, parent, at, {200, 100}, "Frame");
    o.AddComponent<Button>();
    return o;
  }
  // Finds the object's fill by comparing its laid-out rectangle with the quads, leaving out those
  // that carry an icon. The first match by left, top and width is taken. With no match the test is
  // marked as failed and a default colour returned.
  Color FillOf(const SceneObject& o) const {
    ScreenRect r;
    EXPECT_TRUE(screen.RectOf(o, &r));
    for (const UiQuad& q : ui.quads)
      if (q.icon < 0 && q.rect.x == r.x && q.rect.y == r.y && q.rect.w == r.w) return q.color;
    ADD_FAILURE() << o.name << " has no fill";
    return {};
  }
};

TEST_F(InterfaceLookTest, AButtonShowsHoverPressAndLock) {
  SceneObject& play = ButtonAt("Play", canvas, {100, 100});
  SceneObject& shop = ButtonAt("Shop", canvas, {400, 100});
  shop.GetComponent<Button>()->interactable = false;
  Lay();
  const Color normal = FillOf(play);
  // Boxes are placed from the bottom and the pointer counts from the top, hence 1080 - y. Play
  // spans 100 to 300 across and 100 to 200 up, so this is a point at half its height.
  const UiPointer over{150, 1080 - 150, false};
  Lay(over);
  EXPECT_GT(FillOf(play).r, normal.r);
  Lay({150, 1080 - 150, true});
  EXPECT_LT(FillOf(play).r, normal.r);
  EXPECT_LT(FillOf(shop).a, normal.a);
  // A locked button under the pointer stays locked.
  Lay({450, 1080 - 150, false});
  // x = 450 lies in Shop, which spans 400 to 600. Comparing with Play's normal colour works
  // because both buttons wear the same sprite.
  EXPECT_LT(FillOf(shop).a, normal.a);
}

TEST_F(InterfaceLookTest, AModalDimsAndStopsEveryPressBehindIt) {
  SceneObject& play = ButtonAt("Play", canvas, {100, 100});
  // The dialog spans 700 to 1200 across and Play 100 to 300, so they do not overlap: it is the
  // modal kind of its sprite that puts Play out of reach.
  SceneObject& dialog = Box("Dialog", canvas, {700, 400}, {500, 300}, "Dialog");
  SceneObject& ok = ButtonAt("Ok", &dialog, {150, 20});
  Lay();
  EXPECT_EQ(screen.WidgetAt(150, 1080 - 150), nullptr);  // the menu's button is out of reach
  EXPECT_EQ(screen.ReachOf(play).cover, &dialog);
  // Ok's corner is at 700 + 150 = 850 across and 400 + 20 = 420 up, so the point (900, 470) falls
  // inside it. The dialog's own children stay reachable.
  EXPECT_EQ(screen.WidgetAt(900, 1080 - 470), ok.GetComponent<Button>());
  bool shaded = false;
  // The shade is recognised as a quad of the full screen's size in the theme's shade colour.
  for (const UiQuad& q : ui.quads) shaded |= q.rect.w == 1920 && q.rect.h == 1080 && q.color == theme.shadeColor;
  EXPECT_TRUE(shaded);
  dialog.SetActive(false);
  Lay();
  EXPECT_EQ(screen.WidgetAt(150, 1080 - 150), play.GetComponent<Button>());
  EXPECT_TRUE(screen.ReachOf(play).reachable());
}

TEST_F(InterfaceLookTest, AnOpaquePanelHidesWhateverItsColourAndAnIconIsDrawnOnItsImage) {
  SceneObject& shop = Box("Shop", canvas, {0, 0}, {1920, 1080}, "Shop");
  // An image's colour multiplies its sprite's fill, so an ordinary panel would come out at alpha
  // 0.5 here; the opaque kind must still give 1.
  shop.GetComponent<Image>()->color = {1, 1, 1, 0.5f};
  SceneObject& lock = Box("Lock", &shop, {100, 100}, {200, 100}, "Locked");
  Lay();
  EXPECT_EQ(FillOf(shop).a, 1.0f);
  ScreenRect r;
  ASSERT_TRUE(screen.RectOf(lock, &r));
  // Points into ui.quads, so it must not be used after another Lay. Lock has the one sprite with
  // an icon in this scene.
  const UiQuad* icon = nullptr;
  for (const UiQuad& q : ui.quads)
    if (q.icon >= 0) icon = &q;
  ASSERT_NE(icon, nullptr);
  // A quad's icon is an index into IconAtlas::Names(), and a negative one means a plain fill.
  EXPECT_EQ(IconAtlas::Names()[static_cast<size_t>(icon->icon)], "lock");
  // The image is 200 x 100, so the square can be at most 100 on a side, centred across at 100 +
  // 100 = 200.
  EXPECT_FLOAT_EQ(icon->rect.w, icon->rect.h);  // square, on the image's middle
  EXPECT_FLOAT_EQ(icon->rect.x + icon->rect.w / 2, r.x + r.w / 2);
  EXPECT_LE(icon->rect.h, r.h);
}

}  // namespace
}  // namespace outbreak
