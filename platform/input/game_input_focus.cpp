// The keys' and the pad's focus of GameInput (game_input.h): which keys navigate, when, and what
// a confirming key presses.
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/input/focus_navigation.h"
#include "platform/input/game_input.h"
#include "platform/kit/third_person_input.h"
#include "platform/ui/button.h"

namespace outbreak {
namespace {

// The interface's own keys, the same on every keyboard and pad: they are not in the key map.
bool MoveOf(const KeyTrigger& t, bool shift, FocusMove* move) {
  if (t.kind == KeyTrigger::Kind::Key) {
    switch (t.code) {
      case SDLK_TAB:
        *move = shift ? FocusMove::Previous : FocusMove::Next;
        return true;
      case SDLK_UP:
        *move = FocusMove::Up;
        return true;
      case SDLK_DOWN:
        *move = FocusMove::Down;
        return true;
      case SDLK_LEFT:
        *move = FocusMove::Left;
        return true;
      case SDLK_RIGHT:
        *move = FocusMove::Right;
        return true;
      default:
        return false;
    }
  }
  if (t.kind != KeyTrigger::Kind::PadButton) return false;
  switch (t.code) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      *move = FocusMove::Up;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      *move = FocusMove::Down;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      *move = FocusMove::Left;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      *move = FocusMove::Right;
      return true;
    default:
      return false;
  }
}

bool Confirms(const KeyTrigger& t) {
  if (t.kind == KeyTrigger::Kind::PadButton) return t.code == SDL_CONTROLLER_BUTTON_A;
  return t.kind == KeyTrigger::Kind::Key &&
         (t.code == SDLK_RETURN || t.code == SDLK_KP_ENTER || t.code == SDLK_SPACE);
}

// The pad's stick pushed past half way, as a move, or -1.
int StickMove(Vec2 push) {
  if (std::max(std::abs(push.x), std::abs(push.y)) < 0.5f) return -1;
  const FocusMove move = std::abs(push.x) > std::abs(push.y)
                             ? (push.x > 0 ? FocusMove::Right : FocusMove::Left)
                             : (push.y > 0 ? FocusMove::Up : FocusMove::Down);
  return static_cast<int>(move);
}

}  // namespace

bool GameInput::Navigating(const ScreenLayout& screen) {
  focusLive_ = !ThirdPersonInput::Controlled(engine_) || ScreenCovered(screen);
  return focusLive_;
}

void GameInput::ShowFocus(const ScreenLayout& screen) {
  focusShown_ = true;
  auto reachable = [&screen](const Ref<SceneObject>& o) {
    return o && screen.ReachOf(*o).reachable();
  };
  if (reachable(focus_)) return;
  // Back on a screen it left (a panel closed), the focus returns to where it stood there: the
  // button that opened the panel.
  for (size_t i = focusTrail_.size(); i-- > 0;)
    if (reachable(focusTrail_[i])) {
      focus_ = focusTrail_[i];
      focusTrail_.resize(i);
      return;
    }
  if (focus_) {
    focusTrail_.push_back(focus_);
    if (focusTrail_.size() > kFocusTrail) focusTrail_.erase(focusTrail_.begin());
  }
  focus_ = const_cast<SceneObject*>(FirstFocus(screen));
}

void GameInput::StepFocus(const ScreenLayout& screen, FocusMove move) {
  // The first arrow shows where the focus stands; the next ones move it. Tab goes on from where
  // it stands (the widget last clicked), shown or not.
  const bool tab = move == FocusMove::Next || move == FocusMove::Previous;
  if ((focusShown_ || tab) && focus_ && screen.ReachOf(*focus_).reachable())
    focus_ = const_cast<SceneObject*>(MoveFocus(screen, focus_.get(), move));
  ShowFocus(screen);
}

void GameInput::FollowFocus() {
  // A screen that opened or closed under the shown focus takes it to its own start.
  if (!focusShown_) return;
  const ScreenLayout& screen = KeysScreen();
  if (Navigating(screen)) ShowFocus(screen);
}

bool GameInput::NavigationKey(const KeyTrigger& trigger, bool down) {
  if (trigger.kind == KeyTrigger::Kind::Key &&
      (trigger.code == SDLK_LSHIFT || trigger.code == SDLK_RSHIFT))
    shiftHeld_[trigger.code == SDLK_RSHIFT] = down;
  // While a field is typed into, keys type.
  if (editing_) return false;
  if (!down) {
    // The lift reaches the button the key pressed; the key's bindings hear it as well.
    if (focusHeld_ && focusHeldBy_ == trigger) {
      if (auto* button = static_cast<Button*>(focusHeld_.get())) button->Release();
      focusHeld_ = nullptr;
    }
    return false;
  }
  FocusMove move{};
  const bool moves = MoveOf(trigger, shiftHeld_[0] || shiftHeld_[1], &move);
  if (!moves && !Confirms(trigger)) return false;
  const ScreenLayout& screen = KeysScreen();
  if (!Navigating(screen)) return false;
  if (moves) {
    StepFocus(screen, move);
    return true;
  }
  if (focusShown_) {
    if (focus_ && screen.ReachOf(*focus_).reachable()) {
      if (Component* widget = PointerWidgetOf(*focus_); widget && PressWidget(*widget)) {
        focusHeld_ = Ref<Component>(widget);
        focusHeldBy_ = trigger;
      }
    } else {
      ShowFocus(screen);
    }
    return true;
  }
  // Hidden, the key does what it is bound to (Return and Space close the dialog); when that
  // pressed nothing, it shows the focus, which the next press presses.
  if (!Trigger(trigger, true)) ShowFocus(KeysScreen());
  return true;
}

void GameInput::NavigationStick(Vec2 push) {
  const int move = StickMove(push);
  if (move == stickMove_) return;
  // One move per push: the stick comes back before it moves the focus again.
  stickMove_ = move;
  if (move < 0 || editing_) return;
  const ScreenLayout& screen = KeysScreen();
  if (Navigating(screen)) StepFocus(screen, static_cast<FocusMove>(move));
}

}  // namespace outbreak
