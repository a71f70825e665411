// The desktop's hands on the game, fed with SDL events as the window would, with no window,
// through the game's input queue. The screen is the headless one, 1280x720.
#include <gtest/gtest.h>

#include <cstdio>

#include <SDL2/SDL.h>

#include "app/client/desktop_controls.h"
#include "platform/input/game_input.h"
#include "platform/kit/third_person_input.h"
#include "platform/services/look_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touch_control.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class DesktopControlsTest : public LaunchFixture {
 protected:
  DesktopControlsTest() {
    std::string error;
    EXPECT_TRUE(keys.Parse(R"({"mouseDegreesPerPixel": 0.5, "bindings": [
        {"key": "W", "axis": "Vertical", "value": 1},
        {"key": "D", "axis": "Horizontal", "value": 1},
        {"key": "Mouse Left", "input": "Fire"},
        {"key": "R", "input": "Reload"},
        {"key": "2", "press": ["Revolver"]},
        {"key": "Escape", "press": ["ResumeButton", "PauseButton"]},
        {"key": "Wheel Up", "cycle": ["Melee", "Revolver", "Rifle"], "step": 1}]})",
                           "keys.json", &error))
        << error;
    game.SetBindings(keys);
    SceneObject& player = engine.CreateObject("Player");
    player.tag = "Player";
    input = &player.AddComponent<ThirdPersonInput>();
    canvas = &engine.CreateObject("Canvas");
    auto& rt = canvas->AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    Frames(1);
  }

  // A button of that name, `x` units from the left of the bottom row, counting its presses.
  Button& AddButton(const std::string& name, float x, int* presses) {
    SceneObject& o = engine.CreateObject(name, canvas);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, 0};
    rt.sizeDelta = {100, 100};
    auto& b = o.AddComponent<Button>();
    b.onClick.AddListener([presses] { ++*presses; });
    return b;
  }

  static SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
  }
  static SDL_Event MouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event MouseMove(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
  }
  // One device event through the queue to the game.
  void Feed(const SDL_Event& e, bool captured) {
    hands.Handle(e, game.queue(), captured);
    game.Deliver();
  }
  KeyBindings keys;
  GameInput game{engine};
  DesktopControls hands;
  ThirdPersonInput* input = nullptr;
  SceneObject* canvas = nullptr;
};

TEST_F(DesktopControlsTest, HeldKeysPushTheStickAndHoldTheButtons) {
  Feed(Key(SDLK_w, true), true);
  Feed(Key(SDLK_d, true), true);
  Feed(MouseButton(10, 10, true), true);
  Feed(MouseMove(20, -10), true);
  game.Apply(kFrame);
  Frames(1);
  EXPECT_EQ(input->Vertical, 1);
  EXPECT_EQ(input->Horizontal, 1);
  EXPECT_TRUE(input->GetButton("Fire"));
  EXPECT_FALSE(input->GetButton("Reload"));
  EXPECT_FLOAT_EQ(input->CameraAngle, 10);
  EXPECT_FLOAT_EQ(input->CameraPitch, 5);  // the mouse pushed up looks up

  Feed(Key(SDLK_w, false), true);
  game.ReleaseMouse();  // the cursor came free: the held fire lets go
  game.Apply(kFrame);
  Frames(1);
  EXPECT_EQ(input->Vertical, 0);
  EXPECT_FALSE(input->GetButton("Fire"));
}

// The player's look speed scales the mouse, and inverting turns its up into down.
TEST_F(DesktopControlsTest, TheLookSettingsScaleAndInvertTheMouse) {
  LookSettings::SetSpeedPercent(200);
  LookSettings::SetInvertY(true);
  Feed(MouseMove(20, -10), true);
  game.Apply(kFrame);
  EXPECT_FLOAT_EQ(input->CameraAngle, 20);
  EXPECT_FLOAT_EQ(input->CameraPitch, -10);  // pushed up, it looks down
}

TEST_F(DesktopControlsTest, KeysPressTheFirstReachableButtonOfTheirNames) {
  int pause = 0, resume = 0, revolver = 0, melee = 0, rifle = 0;
  AddButton("PauseButton", 0, &pause);
  Button& resumeButton = AddButton("ResumeButton", 100, &resume);
  AddButton("Revolver", 200, &revolver);
  AddButton("Melee", 300, &melee);
  Button& rifleButton = AddButton("Rifle", 400, &rifle);
  resumeButton.object().SetActive(false);
  Feed(Key(SDLK_ESCAPE, true), true);
  Feed(Key(SDLK_ESCAPE, true), true);  // still held: a key acts once per press
  EXPECT_EQ(pause, 1);
  resumeButton.object().SetActive(true);
  Feed(Key(SDLK_ESCAPE, false), true);
  Feed(Key(SDLK_ESCAPE, true), true);
  EXPECT_EQ(resume, 1);  // paused: resume comes first
  EXPECT_EQ(pause, 1);
  Feed(Key(SDLK_2, true), true);
  EXPECT_EQ(revolver, 1);
  // The wheel walks the weapons, passing over one that cannot be pressed.
  rifleButton.interactable = false;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  for (int i = 0; i < 3; ++i) Feed(wheel, true);  // revolver, melee, revolver
  EXPECT_EQ(revolver, 3);
  EXPECT_EQ(melee, 1);
  EXPECT_EQ(rifle, 0);
  // A key acts on its button only while a finger could press it: not behind a panel.
  SceneObject& panel = engine.CreateObject("levelFailScreen", canvas);
  auto& cover = panel.AddComponent<RectTransform>();
  cover.anchorMin = {0, 0};
  cover.anchorMax = {1, 1};
  cover.sizeDelta = {0, 0};
  panel.AddComponent<Image>();
  Feed(Key(SDLK_2, false), true);
  Feed(Key(SDLK_2, true), true);
  EXPECT_EQ(revolver, 3) << "the revolver's button lies under the panel";
}

// A free cursor clicks the widget under it, as the driver's click and toggle do.
TEST_F(DesktopControlsTest, AFreeCursorClicksWidgetsAndFlipsToggles) {
  int presses = 0;
  AddButton("Play", 0, &presses);
  SceneObject& sound = engine.CreateObject("Sound", canvas);
  auto& rt = sound.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {200, 0};
  auto& toggle = sound.AddComponent<Toggle>();
  bool heard = false;
  toggle.onValueChanged.AddListener([&] { heard = true; });
  Feed(MouseButton(33, 687, true), false);
  Feed(MouseButton(166, 687, true), false);
  Feed(MouseButton(600, 333, true), false);  // on nothing
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(heard);
  // While the mouse aims, its button fires instead.
  Feed(MouseButton(33, 687, true), true);
  EXPECT_EQ(presses, 1);
}

// Typing goes into the field under a click and reaches it as the driver's `type` does, once,
// when the edit ends.
TEST_F(DesktopControlsTest, TypingFillsTheClickedFieldWhenTheEditEnds) {
  SceneObject& name = engine.CreateObject("Name", canvas);
  auto& rt = name.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  auto& field = name.AddComponent<InputField>();
  field.characterLimit = 3;
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&] { ended.push_back(field.text()); });
  Feed(MouseButton(7, 713, true), false);
  ASSERT_EQ(game.editing(), &name);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "Zoë");
  Feed(text, false);
  Feed(Key(SDLK_BACKSPACE, true), false);  // takes the whole "ë"
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ey");
  Feed(text, false);
  Feed(Key(SDLK_w, true), false);  // a bound key while typing is only typing
  EXPECT_EQ(game.editText(), "Zoey");
  EXPECT_TRUE(ended.empty());
  Feed(Key(SDLK_RETURN, true), false);
  EXPECT_EQ(game.editing(), nullptr);
  EXPECT_EQ(field.text(), "Zoe");  // cut to the field's limit
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoe"}));
  game.Apply(kFrame);
  EXPECT_EQ(input->Vertical, 0);
}

// A press that starts on one button and lifts over another: the first hears its lift, the second
// nothing, as on any desktop. Every event passes the queue's watchers first, in order.
TEST_F(DesktopControlsTest, APressLiftedOverAnotherButtonReachesOnlyTheFirst) {
  int firstPresses = 0, secondPresses = 0, firstLifts = 0, secondLifts = 0;
  Button& first = AddButton("First", 0, &firstPresses);
  Button& second = AddButton("Second", 200, &secondPresses);
  first.onRelease.AddListener([&] { ++firstLifts; });
  second.onRelease.AddListener([&] { ++secondLifts; });
  std::vector<InputEvent::Kind> seen;
  const size_t watch = game.queue().Watch([&](const InputEvent& e) { seen.push_back(e.kind); });
  Feed(MouseButton(33, 687, true), false);    // on First
  Feed(MouseButton(166, 687, false), false);  // lifted over Second
  EXPECT_EQ(firstPresses, 1);
  EXPECT_EQ(firstLifts, 1);
  EXPECT_EQ(secondPresses, 0);
  EXPECT_EQ(secondLifts, 0);
  EXPECT_EQ(seen, (std::vector<InputEvent::Kind>{InputEvent::Kind::PointerDown,
                                                 InputEvent::Kind::PointerUp}));
  game.queue().Unwatch(watch);
  Feed(MouseButton(166, 687, true), false);
  EXPECT_EQ(seen.size(), 2u) << "an unwatched queue tells no one";
  EXPECT_EQ(secondPresses, 1);
}

// A click on Resume gives the mouse back to the aim before the button is let go: the lift still
// reaches the button and fires nothing; the next press fires.
TEST_F(DesktopControlsTest, APressOnAWidgetLiftsOffItWhateverTheMouseDoesMeanwhile) {
  int presses = 0, lifts = 0;
  Button& resume = AddButton("ResumeButton", 0, &presses);
  resume.onRelease.AddListener([&] { ++lifts; });
  Feed(MouseButton(33, 687, true), false);
  Feed(MouseButton(33, 687, false), true);  // the mouse aims again
  game.Apply(kFrame);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(lifts, 1);
  EXPECT_FALSE(input->GetButton("Fire"));
  Feed(MouseButton(33, 687, true), true);
  game.Apply(kFrame);
  EXPECT_TRUE(input->GetButton("Fire"));
  Feed(MouseButton(33, 687, false), true);
  game.Apply(kFrame);
  EXPECT_FALSE(input->GetButton("Fire"));
  EXPECT_EQ(presses, 1);
}

// The fire button on screen holds the trigger while a finger is down on it: the mouse on it, or
// the driver's and the bot's finger. A key bound to the same button keeps it held after the
// finger lifts; a panel over the button takes the finger off it, and a hidden or covered button
// cannot be held.
TEST_F(DesktopControlsTest, AFingerOnTheFireButtonHoldsTheTriggerWhileTheButtonShows) {
  SceneObject& fire = engine.CreateObject("AttackButton", canvas);
  auto& rt = fire.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.sizeDelta = {100, 100};
  auto& control = fire.AddComponent<TouchControl>();
  control.kind = TouchControlKind::Hold;
  control.button = "Fire";
  auto fireHeld = [&] {
    game.Apply(kFrame);
    Frames(1);
    return input->GetButton("Fire");
  };

  Feed(MouseButton(33, 687, true), false);
  EXPECT_TRUE(input->GetButton("Fire")) << "felt at once";
  EXPECT_TRUE(fireHeld());
  Feed(MouseButton(600, 333, false), false);  // slid off and lifted
  EXPECT_FALSE(fireHeld());

  std::string why;
  ASSERT_TRUE(game.HoldButton("Fire", true, &why)) << why;
  EXPECT_TRUE(game.buttonHeld("Fire"));
  Feed(MouseButton(600, 333, true), true);  // the aiming mouse's own fire
  ASSERT_TRUE(game.HoldButton("Fire", false));
  EXPECT_TRUE(fireHeld()) << "the mouse button still holds it";
  game.ReleaseMouse();
  EXPECT_FALSE(fireHeld());

  ASSERT_TRUE(game.HoldButton("Fire", true));
  SceneObject& panel = engine.CreateObject("gamePauseScreen", canvas);
  auto& cover = panel.AddComponent<RectTransform>();
  cover.anchorMin = {0, 0};
  cover.anchorMax = {1, 1};
  cover.sizeDelta = {0, 0};
  panel.AddComponent<Image>();
  EXPECT_FALSE(fireHeld()) << "the panel over the button took the finger off it";
  EXPECT_FALSE(game.buttonHeld("Fire"));
  EXPECT_FALSE(game.HoldButton("Fire", true, &why));
  EXPECT_NE(why.find("/AttackButton is covered by /Canvas/gamePauseScreen"), std::string::npos)
      << why;
  panel.SetActive(false);
  fire.SetActive(false);
  EXPECT_FALSE(game.HoldButton("Fire", true, &why));
  EXPECT_EQ(why, "no control holding Fire is shown");
  EXPECT_TRUE(game.HoldButton("Fire", false)) << "letting go always works";
  EXPECT_FALSE(game.HoldButton("Jump", true, &why));
  EXPECT_EQ(why, "no control holding Jump is shown");
}

}  // namespace
}  // namespace outbreak
