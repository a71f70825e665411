// The real screens laid out as the window draws them, without a window: what a player reads must
// not be drawn over by other texts, and what a player must press must show and say what it does.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/client/font_file.h"
#include "app/client/theme.h"
#include "app/client/ui_list.h"
#include "frontend/level_select.h"
#include "frontend/main_menu.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "platform/engine/scene_file.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/store/profile_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;
constexpr int kWidth = 1280, kHeight = 720;

// The object of the widget a press at a pixel reaches, or null.
const SceneObject* ObjectAt(const ScreenLayout& screen, float x, float y) {
  const Component* widget = screen.WidgetAt(x, y);
  return widget ? &widget->object() : nullptr;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ScreenLayoutTest : public LaunchFixture {
 protected:
  Theme looks;
  PhysicsWorld physics;
  NavWorld navigation;
  ScreenLayout screen;
  UiList ui;

  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(looks.Load(kAssets / "config" / "theme.json", &error)) << error;
    SceneFiles::Install(kAssets);
    engine.SetPhysics(&physics);
  }
  void Open(const std::string& scene) {
    engine.LoadScene(scene);
    Frames(2);
  }
  void Lay() { LayAndGather(engine, looks, kWidth, kHeight, screen, ui); }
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
  // What a player sees of an object: a picture that shows, or a text with something to read.
  bool Drawn(const SceneObject& o) const {
    if (const Image* image = o.GetComponent<Image>();
        image && image->enabled() && looks.ImageColor(image->sprite, image->color).a > 0)
      return true;
    const Text* text = o.GetComponent<Text>();
    return text && text->enabled() && !text->text.empty();
  }
  static std::string Named(const SceneObject& o) {
    return o.parent() ? o.parent()->name + "/" + o.name : o.name;
  }
  static bool Within(const SceneObject* o, const SceneObject* top) {
    for (; o; o = o->parent())
      if (o == top) return true;
    return false;
  }
  // Every pair of drawn pieces under `roots` that cross, as "a" over "b". A piece may lie on its
  // own parts (a button and its caption), on a frame drawn before it that holds it whole (a glow
  // behind a button), and the parts of one of the `groups` may lie on each other.
  std::vector<std::string> CrossingPieces(const std::vector<const SceneObject*>& roots,
                                          const std::vector<const SceneObject*>& groups) const {
    auto under = [](const SceneObject* o, const std::vector<const SceneObject*>& tops) -> const SceneObject* {
      for (const SceneObject* top : tops)
        if (Within(o, top)) return top;
      return nullptr;
    };
    std::vector<std::pair<const SceneObject*, ScreenRect>> pieces;
    for (const PlacedObject& p : screen.placed())
      if (under(p.object, roots) && Drawn(*p.object)) pieces.emplace_back(p.object, p.rect);
    auto holds = [](const ScreenRect& a, const ScreenRect& b) {
      return a.x <= b.x && a.y <= b.y && a.x + a.w >= b.x + b.w && a.y + a.h >= b.y + b.h;
    };
    std::vector<std::string> found;
    for (size_t i = 0; i < pieces.size(); ++i)
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const auto& [lower, below] = pieces[i];
        const auto& [upper, above] = pieces[j];
        if (!Overlap(below, above) || Within(upper, lower) || Within(lower, upper) || holds(below, above))
          continue;
        if (const SceneObject* group = under(lower, groups); group && group == under(upper, groups)) continue;
        found.push_back(Named(*upper) + " over " + Named(*lower));
      }
    return found;
  }
  // The caption `text` drawn on a button: that text whose middle lies on it.
  const UiText* CaptionOn(const ScreenRect& button, const std::string& text) const {
    for (const UiText& t : ui.texts)
      if (t.text == text && button.Contains(t.rect.x + t.rect.w / 2, t.rect.y + t.rect.h / 2)) return &t;
    return nullptr;
  }
  // Where a text's letters land on the screen, measured with the window's own font and wrapped at
  // its box's width as the window wraps them. A word wider than the box, which the window would
  // break mid-word, counts at its whole width.
  static ScreenRect Inked(const UiText& t) {
    TTF_Font* font = TTF_OpenFont(WindowFontFile().c_str(), t.pixelSize);
    if (!font) return {};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(t.rect.w, 1.0f)));
    int widest = 0;
    for (size_t from = 0; from < t.text.size();) {
      const size_t to = std::min(t.text.find(' ', from), t.text.size());
      int w = 0, h = 0;
      if (TTF_SizeUTF8(font, t.text.substr(from, to - from).c_str(), &w, &h) == 0) widest = std::max(widest, w);
      from = to + 1;
    }
    TTF_CloseFont(font);
    if (!drawn) return {};
    const float w = static_cast<float>(std::max(drawn->w, widest)), h = static_cast<float>(drawn->h);
    SDL_FreeSurface(drawn);
    const int column = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
    return {t.rect.x + (t.rect.w - w) * 0.5f * static_cast<float>(column),
            t.rect.y + (t.rect.h - h) * 0.5f * static_cast<float>(row), w, h};
  }
  static bool Holds(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.w > 0 && outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
  }
  // Each button of `captions` (path, caption) is on screen, carries its caption whose letters fit
  // inside it, and lies on none of the others.
  void ExpectCaptioned(const std::vector<std::pair<std::string, std::string>>& captions) const {
    std::vector<std::pair<std::string, ScreenRect>> shown;
    for (const auto& [path, caption] : captions) {
      SCOPED_TRACE(path);
      const SceneObject* button = engine.FindPath(path);
      ASSERT_TRUE(button);
      ASSERT_TRUE(button->activeInHierarchy());
      ScreenRect rect;
      ASSERT_TRUE(screen.RectOf(*button, &rect));
      const UiText* text = CaptionOn(rect, caption);
      ASSERT_TRUE(text) << "no \"" << caption << "\" on the button";
      EXPECT_TRUE(Holds(rect, Inked(*text))) << "\"" << caption << "\" runs off the button";
      for (const auto& [other, at] : shown) EXPECT_FALSE(Overlap(rect, at)) << "on " << other;
      shown.emplace_back(path, rect);
    }
  }

  // The label drawn on a button: the text whose middle lies on it.
  const UiText* LabelOn(const SceneObject& button) const {
    ScreenRect rect;
    if (!screen.RectOf(button, &rect)) return nullptr;
    for (const UiText& t : ui.texts)
      if (rect.Contains(t.rect.x + t.rect.w / 2, t.rect.y + t.rect.h / 2)) return &t;
    return nullptr;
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
  ASSERT_TRUE(screen.RectOf(*play, &button));
  ASSERT_TRUE(screen.RectOf(*hand, &pointer));
  EXPECT_FALSE(Overlap(button, pointer));
  EXPECT_LT(button.y - (pointer.y + pointer.h), 40.0f) << "the hand is far from the button";
  for (float fx : {0.1f, 0.5f, 0.9f})
    for (float fy : {0.1f, 0.5f, 0.9f})
      EXPECT_EQ(ObjectAt(screen, button.x + fx * button.w, button.y + fy * button.h), play);
  // Play's label is drawn after everything that covers the button's rectangle.
  size_t labelAt = 0, lastCover = 0;
  for (size_t k = 0; k < ui.order.size(); ++k) {
    const UiItem& item = ui.order[k];
    if (item.kind == UiItem::Kind::Text && ui.texts[item.index].text == "Play") labelAt = k;
    if (item.kind == UiItem::Kind::Quad && Overlap(ui.quads[item.index].rect, button)) lastCover = k;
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
    ASSERT_TRUE(screen.RectOf(*close, &button));
    const UiText* ok = Shown("OK · Enter");
    ASSERT_TRUE(ok) << "the close button shows no label";
    EXPECT_TRUE(button.Contains(ok->rect.x + ok->rect.w / 2, ok->rect.y + ok->rect.h / 2));
  }
}


// The level list as a new player first sees it, with its tutorial hands, and as a player further
// on sees it, with the endless level, cleared marks and the gun-power gate closed: nothing on the
// panel, the top bar above it or the special-mission countdown lies on anything else, and each
// hand stands beside what it points at, which still takes the press.
TEST_F(ScreenLayoutTest, TheLevelListLaysOutEveryPieceApart) {
  struct Case {
    const char* name;
    int cleared, tutorialDone, primaryPower;
    int picked;  // the level button pressed, or -1
  };
  const Case cases[] = {{"first visit", 0, 0, 0, 0}, {"five cleared, gate closed", 5, 1, 40, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launch.store().SetInt("MenuTutorial", 1);
    launch.store().SetInt("CurrentLevelOfStoryOne", c.cleared);
    launch.store().SetInt("levelSelectionTutorial", c.tutorialDone);
    launch.store().SetInt("primaryGunPower", c.primaryPower);
    launch.store().SetInt("CurrntPowerofGun", c.cleared > 0 ? c.primaryPower + 5 : 0);
    launch.store().SetInt("comming_From_Pause", 1);
    Open("Menus");
    engine.FindPath("/MainMenu")->GetComponent<MainMenu>()->OnMissionClick();
    Frames(2);
    LevelSelect* list = engine.FindPath("/Canvas/LevelPanal")->GetComponent<LevelSelect>();
    ASSERT_TRUE(list);
    if (c.picked >= 0) list->LoadLevel(c.picked);
    if (c.cleared > 0) list->StartButton2On();
    Frames(2);
    Lay();
    const SceneObject* panel = engine.FindPath("/Canvas/LevelPanal");
    const SceneObject* topBar = engine.FindPath("/Canvas/TopBar");
    const SceneObject* countdown = engine.FindPath("/SpecialMissionTimer/Timer");
    ASSERT_TRUE(panel && topBar && countdown);
    ASSERT_TRUE(countdown->activeInHierarchy());
    std::vector<const SceneObject*> levelButtons;
    for (const Ref<SceneObject>& level : list->storyLevel_One) levelButtons.push_back(level.get());
    EXPECT_EQ(CrossingPieces({panel, topBar, countdown}, levelButtons), std::vector<std::string>{});

    // Every level button of the page shows its number.
    for (int k = 0; k < 10; ++k) {
      const SceneObject* button = list->storyLevel_One[k]->children()[1].get();
      const UiText* number = LabelOn(*button);
      ASSERT_TRUE(number) << "level " << k + 1;
      EXPECT_EQ(number->text, (k < 9 ? "0" : "") + std::to_string(k + 1));
    }

    // The tutorial hands, while on, point at level 01 and at Play from beside them.
    const SceneObject* marked[] = {list->storyLevel_One[0]->children()[1].get(), list->Playbutton.get()};
    ASSERT_EQ(list->levelSelectionTutorial.size(), 2u);
    for (size_t m = 0; m < 2; ++m) {
      const SceneObject* hand = list->levelSelectionTutorial[m].get();
      ASSERT_TRUE(hand && marked[m]);
      EXPECT_EQ(hand->activeInHierarchy(), c.tutorialDone == 0);
      if (!hand->activeInHierarchy()) continue;
      ASSERT_TRUE(marked[m]->activeInHierarchy());
      ScreenRect button, pointer;
      ASSERT_TRUE(screen.RectOf(*marked[m], &button));
      ASSERT_TRUE(screen.RectOf(*hand, &pointer));
      const float gapX = std::max(button.x - (pointer.x + pointer.w), pointer.x - (button.x + button.w));
      const float gapY = std::max(button.y - (pointer.y + pointer.h), pointer.y - (button.y + button.h));
      EXPECT_LT(std::max(gapX, gapY), 40.0f) << hand->name << " is far from what it marks";
      for (float fx : {0.1f, 0.5f, 0.9f})
        for (float fy : {0.1f, 0.5f, 0.9f})
          EXPECT_EQ(ObjectAt(screen, button.x + fx * button.w, button.y + fy * button.h), marked[m]);
    }
  }
}

// The pause screen and every result screen of a level: each button says what it does.
TEST_F(ScreenLayoutTest, TheLevelsPauseAndResultButtonsCarryTheirLabels) {
  using Step = void (*)(GameStateManager&);
  struct Case {
    const char* name;
    int level, unlimited;
    Step step;
    double wait;
    std::vector<std::pair<const char*, const char*>> buttons;  // path below the canvas, label
  };
  const Case cases[] = {
      {"pause", 2, 0, [](GameStateManager& g) { g.PauseGame(); }, 0.1,
       {{"gamePauseScreen/ResumeButton", "Resume"}, {"gamePauseScreen/RetryButton", "Retry"},
        {"gamePauseScreen/LevelsButton", "Levels"}, {"gamePauseScreen/MainMenuButton", "Main Menu"}}},
      {"success with the pop-up", 3, 0, [](GameStateManager& g) { g.LevelCompleted(); }, 2.1,
       {{"levelCompletedScreen/mianmenuButton", "Main Menu"}, {"levelCompletedScreen/RetryButton", "Retry"},
        {"levelCompletedScreen/nextButtonm", "Next"}, {"levelCompletedScreen/level5POP/CloseButton", "X"}}},
      {"success heading home", 2, 0, [](GameStateManager& g) { g.LevelCompleted(); }, 2.1,
       {{"levelCompletedScreen/FakeHome", "Continue"}}},
      {"endless completed", 2, 100, [](GameStateManager& g) { g.LevelCompleted(); }, 2.1,
       {{"levelcomplete_Unlimited_panel/MainMenuButton", "Main Menu"}}},
      {"time over", 2, 0, [](GameStateManager& g) { g.TimeFailed(); }, 0.1,
       {{"levelFailScreen/levelFailWait/ReviveButton", "Revive"}}},
      {"failed", 2, 0, [](GameStateManager& g) { g.LevelFailed(); }, 2.1,
       {{"levelFailScreen/levelFailFinal/ReviveButton", "Revive"},
        {"levelFailScreen/levelFailFinal/RetryButton", "Retry"},
        {"levelFailScreen/levelFailFinal/LevelsButton", "Levels"},
        {"levelFailScreen/levelFailFinal/MainMenuButton", "Main Menu"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launch.store().SetInt("CurrentSelectedLevel", c.level);
    launch.store().SetInt("UnlimitedLevel", c.unlimited);
    Open("GamePlay");
    ASSERT_TRUE(GameStateManager::instance);
    c.step(*GameStateManager::instance);
    RunFor(c.wait);
    Lay();
    std::vector<ScreenRect> shown;
    for (const auto& [path, label] : c.buttons) {
      SCOPED_TRACE(path);
      const SceneObject* button = engine.FindPath(std::string("/LevelPlay/Canvas/") + path);
      ASSERT_TRUE(button && button->GetComponent<Button>());
      ASSERT_TRUE(button->activeInHierarchy());
      const UiText* text = LabelOn(*button);
      ASSERT_TRUE(text) << "the button shows no label";
      EXPECT_EQ(text->text, label);
      ScreenRect rect;
      ASSERT_TRUE(screen.RectOf(*button, &rect));
      for (const ScreenRect& other : shown) EXPECT_FALSE(Overlap(rect, other));
      shown.push_back(rect);
    }
  }
}

// The top bar over every front-end panel: each of its buttons says what it does, within itself.
TEST_F(ScreenLayoutTest, TheTopBarsButtonsCarryTheirCaptions) {
  launch.store().SetInt("MenuTutorial", 1);
  Open("Menus");
  Lay();
  ExpectCaptioned({{"/Canvas/TopBar/MoreCoinsButton", "+"},
                   {"/Canvas/TopBar/RateUsButton", "Rate Us"},
                   {"/Canvas/TopBar/MoreGamesButton", "More Games"},
                   {"/Canvas/TopBar/PrivacyButton", "Privacy"},
                   {"/Canvas/TopBar/SettingsButton", "Settings"}});
}

// A level's controls under play, in a first level with the pistol and in a later one with the
// carried gun and the consumables: each says what it is, and the grenade and health-pack counts
// stay readable beside the captions.
TEST_F(ScreenLayoutTest, TheLevelsControlsCarryTheirCaptions) {
  struct Case {
    int level;
    std::vector<std::pair<std::string, std::string>> buttons;  // path below the controls, caption
  };
  const Case cases[] = {
      {1, {{"AttackButton", "Fire · LMB"}, {"Melee", "Axe · 1"}, {"pistol_button/Revolver", "Pistol · 2"}}},
      {3, {{"AttackButton", "Fire · LMB"}, {"Melee", "Axe · 1"}, {"Gun_button/Rifle", "Gun · 3"},
           {"Grenade", "Grenade · G"}, {"healthButton", "Health · H"}, {"JumpButton", "Jump · Space"},
           {"CrouchButton", "Crouch · C"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    launch.store().SetInt("CurrentSelectedLevel", c.level);
    launch.store().SetInt("IsTutorial ", 7);
    launch.store().SetInt("BombQuantity", 12);
    launch.store().SetInt("HealthQuantity", 3);
    launch.store().SetInt("myGuns", 1);  // a gun bought: the level shows its button
    Open("StoryOne_Levels");
    RunFor(5);
    Lay();
    std::vector<std::pair<std::string, std::string>> captions;
    for (const auto& [path, caption] : c.buttons)
      captions.emplace_back("/LevelPlay/Canvas/GameControlPanal/" + path, caption);
    if (c.level >= 2) captions.emplace_back("/LevelPlay/Canvas/TopBar/PauseButton", "Pause · Esc");
    ExpectCaptioned(captions);
    EXPECT_EQ(CrossingTexts(), std::vector<std::string>{});
    if (c.level < 2) continue;
    for (const char* counter : {"Grenade/BombQuantity", "healthButton/HealthQuantity"}) {
      SCOPED_TRACE(counter);
      const SceneObject* label = engine.FindPath(std::string("/LevelPlay/Canvas/GameControlPanal/") + counter);
      ASSERT_TRUE(label && label->activeInHierarchy());
      ASSERT_TRUE(Drawn(*label));
    }
  }
}

}  // namespace
}  // namespace outbreak
