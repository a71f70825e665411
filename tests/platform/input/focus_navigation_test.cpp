// The keys' focus on a small laid-out screen: where the arrows and Tab take it, where it starts,
// what it cannot reach, and what the navigation keys do through the game's input.
#include <gtest/gtest.h>

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include <map>

#include "platform/input/focus_navigation.h"
#include "platform/input/game_input.h"
#include "platform/kit/third_person_input.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_start.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/sprite_tints.h"
#include "platform/ui/touch_control.h"
#include "tests/platform/ui/rect_widgets.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class FocusNavigationTest : public LaunchFixture {
 protected:
  FocusNavigationTest() : canvas(RectCanvas(engine)) {}

  // A button centred at (x, y) units from the lower left, counting its presses.
  SceneObject& Add(const std::string& name, float x, float y, Vec2 size = {200, 100},
                   SceneObject* parent = nullptr) {
    SceneObject& o =
        RectWidget(engine, name, parent ? parent : &canvas, {0, 0}, {0, 0}, {x, y}, size);
    o.AddComponent<Button>().onClick.AddListener([this, name] { ++presses[name]; });
    return o;
  }
  const SceneObject* Move(const SceneObject* from, FocusMove move) {
    screen.Lay(engine, 1280, 720, &tints);
    return MoveFocus(screen, from, move);
  }
  std::string NameOf(const SceneObject* o) const { return o ? o->name : "none"; }

  SceneObject& canvas;
  ScreenLayout screen;
  SpriteTints tints;
  std::map<std::string, int> presses;
};

// Three rows: A B C on top (C a little lower), D and E below, and a wide F at the bottom.
TEST_F(FocusNavigationTest, ArrowsTakeTheNearestWidgetThatWayAndTabReads) {
  Add("A", 300, 800);
  Add("B", 800, 800);
  Add("C", 1500, 760);
  Add("D", 300, 500);
  Add("E", 1500, 500);
  Add("F", 900, 150, {1200, 100});
  struct Case {
    const char* from;
    FocusMove move;
    const char* to;
  };
  const Case cases[] = {
      {"A", FocusMove::Right, "B"},
      {"B", FocusMove::Right, "C"},  // beside it although lower
      {"C", FocusMove::Right, "C"},  // nothing further: it stays
      {"A", FocusMove::Down, "D"},
      {"D", FocusMove::Right, "E"},  // the row's far end rather than B up and across
      {"E", FocusMove::Up, "C"},
      {"B", FocusMove::Down, "F"},  // F spans under B; D and E lie off to the sides
      {"F", FocusMove::Up, "D"},    // of those above F, the nearest edge first
      {"D", FocusMove::Left, "D"},
      {"F", FocusMove::Down, "F"},
      {"F", FocusMove::Left, "F"},  // D is more down than left of it
      {"A", FocusMove::Next, "B"},
      {"C", FocusMove::Next, "D"},  // the next row
      {"F", FocusMove::Next, "A"},  // round again
      {"A", FocusMove::Previous, "F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_EQ(NameOf(Move(canvas.Find(c.from), c.move)), c.to);
  }
}

// Only what a finger could press now is reached: not a locked button, not one under a panel, not
// the touch controls; the focus starts on the largest of the rest, or on the one marked to.
TEST_F(FocusNavigationTest, OnlyWhatAFingerCouldPressIsReachedAndTheLargestComesFirst) {
  Add("Small", 300, 800);
  Add("Big", 900, 800, {400, 150});
  Add("Locked", 1500, 800, {500, 200}).GetComponent<Button>()->interactable = false;
  Add("Under", 300, 300);
  SceneObject& panel = RectWidget(engine, "Panel", &canvas, {0, 0}, {0, 0}, {300, 300}, {400, 300});
  panel.AddComponent<Image>().color = {0, 0, 0, 1};
  SceneObject& stick =
      RectWidget(engine, "Stick", &canvas, {0, 0}, {0, 0}, {1500, 300}, {600, 600});
  stick.AddComponent<TouchControl>().kind = TouchControlKind::Stick;
  screen.Lay(engine, 1280, 720, &tints);
  std::vector<std::string> names;
  for (const PlacedObject* p : FocusTargets(screen)) names.push_back(p->object->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Small", "Big"}));
  EXPECT_EQ(NameOf(FirstFocus(screen)), "Big");
  // From a widget the screen does not reach, a move starts over.
  EXPECT_EQ(NameOf(Move(canvas.Find("Under"), FocusMove::Right)), "Big");
  EXPECT_FALSE(ScreenCovered(screen));
  // The scene data may say where it starts instead, while that widget can be pressed.
  canvas.Find("Small")->AddComponent<FocusStart>();
  canvas.Find("Under")->AddComponent<FocusStart>();
  screen.Lay(engine, 1280, 720, &tints);
  EXPECT_EQ(NameOf(FirstFocus(screen)), "Small");
}

// An open dialog keeps the focus: moves and Tab stay on its own buttons, and a shade over the
// whole screen counts as covering the play.
TEST_F(FocusNavigationTest, ADialogKeepsTheFocusInsideItself) {
  Add("Menu", 960, 900);
  SceneObject& dialog =
      RectWidget(engine, "Dialog", &canvas, {0, 0}, {0, 0}, {960, 400}, {900, 400});
  dialog.AddComponent<Image>().sprite = "DialogPanel";
  tints.SetShading("DialogPanel");
  Add("Ok", 650, 100, {200, 100}, &dialog);
  Add("Cancel", 250, 100, {200, 100}, &dialog);
  screen.Lay(engine, 1280, 720, &tints);
  EXPECT_TRUE(ScreenCovered(screen));
  EXPECT_EQ(NameOf(FirstFocus(screen)), "Cancel");
  const SceneObject* ok = dialog.Find("Ok");
  EXPECT_EQ(NameOf(Move(ok, FocusMove::Up)), "Ok");
  EXPECT_EQ(NameOf(Move(ok, FocusMove::Next)), "Cancel");
  EXPECT_EQ(NameOf(Move(dialog.Find("Cancel"), FocusMove::Next)), "Ok");
}

// The keys through the game's input, as the window and the driver send them.
class FocusKeysTest : public FocusNavigationTest {
 protected:
  FocusKeysTest() {
    std::string error;
    EXPECT_TRUE(keys.Parse(R"({"bindings": [
        {"key": "Up", "axis": "Vertical", "value": 1},
        {"key": "Return", "press": ["CloseButton"]},
        {"key": "Space", "press": ["Dialog/CloseButton"]},
        {"key": "Space", "input": "Jump"},
        {"key": "Pad a", "press": ["Revolver"]}]})",
                           "keys.json", &error))
        << error;
    game.SetBindings(keys);
    game.SetTints(&tints);
  }
  void Key(int code, bool down, KeyTrigger::Kind kind = KeyTrigger::Kind::Key) {
    game.Send(InputEvent::Key({kind, code}, down));
  }
  void Tap(int code, KeyTrigger::Kind kind = KeyTrigger::Kind::Key) {
    Key(code, true, kind);
    Key(code, false, kind);
  }
  void Frame() {
    game.Apply(kFrame);
    Frames(1);
  }
  std::string Focused() const { return NameOf(game.focused()); }
  ThirdPersonInput& AddPlayer() {
    SceneObject& player = engine.CreateObject("Player");
    player.tag = "Player";
    return player.AddComponent<ThirdPersonInput>();
  }

  KeyBindings keys;
  GameInput game{engine};
};

// In the menus the first key shows the focus, the next ones move it, Return presses it as a click
// would and lets it go with the key; the mouse hides it, and the next arrow shows it where it
// stood.
TEST_F(FocusKeysTest, KeysWalkTheMenuAndReturnPressesWhatTheyRestOn) {
  Add("Play", 960, 700, {400, 150});
  Add("Shop", 960, 400);
  Frames(1);
  EXPECT_EQ(Focused(), "none");
  Tap(SDLK_DOWN);
  EXPECT_EQ(Focused(), "Play");
  Tap(SDLK_DOWN);
  EXPECT_EQ(Focused(), "Shop");
  Key(SDLK_RETURN, true);
  EXPECT_EQ(presses["Shop"], 1);
  Key(SDLK_RETURN, false);
  Tap(SDLK_SPACE);
  EXPECT_EQ(presses["Shop"], 2);

  game.Send(InputEvent::Pointer(InputEvent::Kind::PointerMove, {5, 5}));
  EXPECT_EQ(Focused(), "none");
  Tap(SDLK_LEFT);
  EXPECT_EQ(Focused(), "Shop");
  // A click puts the focus where it pressed, and Tab goes on from there.
  screen.Lay(engine, 1280, 720, &tints);
  const Vec2 play = screen.ReachOf(*canvas.Find("Play")).point;
  game.Send(InputEvent::Pointer(InputEvent::Kind::PointerDown, play));
  game.Send(InputEvent::Pointer(InputEvent::Kind::PointerUp, play));
  EXPECT_EQ(presses["Play"], 1);
  EXPECT_EQ(Focused(), "none");
  Tap(SDLK_TAB);
  EXPECT_EQ(Focused(), "Shop");
  // A screen that changes under the shown focus takes it to its own start.
  canvas.Find("Shop")->SetActive(false);
  Frame();
  EXPECT_EQ(Focused(), "Play");
  // The pad: the d-pad moves, the stick once per push, A presses.
  canvas.Find("Shop")->SetActive(true);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyTrigger::Kind::PadButton);
  EXPECT_EQ(Focused(), "Shop");
  InputEvent stick;
  stick.kind = InputEvent::Kind::PadSticks;
  for (float y : {0.6f, 0.9f}) {
    stick.amount = {0, y};
    game.Send(stick);
  }
  EXPECT_EQ(Focused(), "Play");
  stick.amount = {0, 0};
  game.Send(stick);
  stick.amount = {0, -0.8f};
  game.Send(stick);
  EXPECT_EQ(Focused(), "Shop");
  Tap(SDL_CONTROLLER_BUTTON_A, KeyTrigger::Kind::PadButton);
  EXPECT_EQ(presses["Shop"], 3);
}

// With the focus hidden, Return and Space first do what they are bound to; when that presses
// nothing they show the focus and press nothing themselves.
TEST_F(FocusKeysTest, AHiddenFocusLetsTheBindingsActFirst) {
  Add("Play", 960, 700, {400, 150});
  Add("CloseButton", 1700, 1000, {100, 100});
  Frames(1);
  Tap(SDLK_RETURN);
  EXPECT_EQ(presses["CloseButton"], 1);
  EXPECT_EQ(Focused(), "none");
  Tap(SDLK_SPACE);  // bound to a dialog's close button only
  EXPECT_EQ(presses["Play"], 0);
  EXPECT_EQ(Focused(), "Play");
}

// In the fight the arrows walk and no focus shows; Space closes the level's dialog and does not
// jump as well, and jumps once the dialog is gone. Over the whole screen (pause) the keys navigate.
TEST_F(FocusKeysTest, InTheFightTheKeysFightAndSpaceClosesTheDialogWithoutJumping) {
  ThirdPersonInput& input = AddPlayer();
  SceneObject& dialog =
      RectWidget(engine, "Dialog", &canvas, {0, 0}, {0, 0}, {960, 800}, {900, 300});
  SceneObject& close = Add("CloseButton", 450, 60, {200, 80}, &dialog);
  close.GetComponent<Button>()->onClick.AddListener([&dialog] { dialog.SetActive(false); });
  Add("CloseButton", 1800, 1000, {100, 100});  // the map's: Space leaves it alone
  Frames(1);
  Key(SDLK_UP, true);
  Tap(SDLK_TAB);
  Frame();
  EXPECT_EQ(input.Vertical, 1);
  EXPECT_EQ(Focused(), "none");
  Key(SDLK_UP, false);

  Key(SDLK_SPACE, true);
  Frame();
  EXPECT_FALSE(dialog.activeSelf());
  EXPECT_FALSE(input.GetButton("Jump"));
  EXPECT_EQ(presses["CloseButton"], 1);
  Key(SDLK_SPACE, false);
  Key(SDLK_SPACE, true);
  Frame();
  EXPECT_TRUE(input.GetButton("Jump"));
  EXPECT_EQ(presses["CloseButton"], 1);
  Key(SDLK_SPACE, false);
  Frame();

  SceneObject& pause = RectWidget(engine, "Pause", &canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  pause.AddComponent<Image>().color = {0, 0, 0, 0.7f};
  Add("Resume", 960, 600, {400, 120}, &pause);
  Add("Retry", 960, 400, {400, 120}, &pause);
  Frames(1);
  Tap(SDLK_DOWN);
  Tap(SDLK_DOWN);
  EXPECT_EQ(Focused(), "Retry");
  Key(SDLK_UP, true);
  Frame();
  EXPECT_EQ(input.Vertical, 0);
  EXPECT_EQ(Focused(), "Resume");
  Key(SDLK_UP, false);
  // Closing the pause hands the keys back to the fight.
  pause.SetActive(false);
  Frame();
  EXPECT_EQ(Focused(), "none");
}

}  // namespace
}  // namespace outbreak
