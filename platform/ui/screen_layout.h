#pragma once
// Where every widget of the running scenes lies on a screen of a given size, and what a finger
// or the mouse meets at a point. The window draws from it and turns its clicks into presses with
// it; the driver and the bot press through it, so all three reach only what a player can.
//
// Layout: a RectTransform with no RectTransform above it spans the screen; every other one is
// placed in its parent's rectangle by its anchors, pivot, position and size. Sizes are units of
// a kReferenceWidth x kReferenceHeight screen, scaled so that the reference fits the real screen
// whole (a 1280x720 screen shows them at two thirds); the screen's other side, in units, follows
// its shape: a 4:3 screen is 1920 units wide and taller than 1080, a 21:9 one 1080 high and wider
// than 1920. So what is laid out in the reference's middle shows on every screen. An active object without a
// RectTransform under one that has it fills its parent's rectangle; outside every canvas
// nothing is laid out. Objects come in drawing order: a parent before its children, siblings in
// their order, so what comes later lies on top. Roots come in rising `sortingOrder` of their
// Canvas (0 without one), in scene order within one order.
//
// Catching the pointer: an entry catches it where its rectangle is (left and top edges inside,
// right and bottom edges outside) when it carries a widget (an enabled Button, Toggle, InputField
// or TouchControl) or an enabled Image that shows (its colour's alpha times its sprite's is above
// zero) and is a raycastTarget: a panel's background stops presses from reaching what lies under
// it, a shade laid on only to draw the eye does not. A press caught by
// a picture goes to the nearest widget among the picture and its parents (a button's icon is
// part of the button); caught by a picture of no widget, it goes nowhere. An image whose sprite
// shades (a dialog's panel) comes, with everything on it, after every root, and with a shade
// over the whole screen just before it, which catches the pointer everywhere: nothing behind an
// open dialog can be pressed.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"

namespace outbreak {

class Component;
class Engine;
class SceneObject;
class SpriteTints;

// Pixels, origin at the top left, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  // The part inside `other`; empty when they do not meet.
  ScreenRect Within(const ScreenRect& other) const;
};

// One laid-out object.
struct PlacedObject {
  const SceneObject* object = nullptr;
  ScreenRect rect;
  // The part of `rect` the masks above it (RectMask) let show: where it is drawn and catches.
  ScreenRect visible;
  // The pressable widget it carries, or null: an enabled Button, Toggle, InputField or
  // TouchControl (in that order of preference), interactable or not.
  Component* widget = nullptr;
  // Whether it stops the pointer (see above).
  bool catches = false;
  // The screen-wide shade laid before a dialog's panel (`object`), not the panel itself.
  bool shade = false;
};

// Whether a player can press a widget now, and where.
struct Reach {
  enum class Why {
    Reachable,
    Inactive,
    Disabled,
    NotAWidget,
    OffScreen,
    ZeroSize,
    NotInteractable,
    Covered
  };
  Why why = Why::Reachable;
  Vec2 point{0.0f};                    // pixels: the centre of the widget's visible part
  const SceneObject* cover = nullptr;  // Covered: what catches the press instead
  Vec2 coverPoint{0.0f};               // Covered: pixels, where it was found on top
  bool reachable() const { return why == Why::Reachable; }
};

class ScreenLayout {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  // Lays out every active object of the engine's scenes for a screen of `width` x `height`
  // pixels. `tints` say which images show (none: only an image's own colour counts). `touch`:
  // the player's hands are on the touch screen; otherwise the touch-only controls (the stick and
  // the pad) and all within them are left out, as if hidden.
  void Lay(const Engine& engine, int width, int height, const SpriteTints* tints = nullptr,
           bool touch = true);

  int width() const { return width_; }
  int height() const { return height_; }
  float scale() const { return scale_; }  // pixels per layout unit
  ScreenRect screen() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  }
  // Layout units (y down from the top left) to pixels and back.
  Vec2 ToPixels(Vec2 units) const { return units * scale_; }
  Vec2 ToUnits(Vec2 pixels) const { return pixels / scale_; }
  // A text's pixel size on this screen, as the window draws it.
  int TextPixels(int fontSize) const;

  // Every laid-out object, bottom first.
  const std::vector<PlacedObject>& placed() const { return placed_; }
  const PlacedObject* Find(const SceneObject& object) const;
  // The rectangle an object was laid out in; false when it was not (inactive, outside a canvas).
  bool RectOf(const SceneObject& object, ScreenRect* out) const;

  // The topmost entry that catches the pointer at a pixel, or null.
  const PlacedObject* TopAt(float x, float y) const;
  // The widget a press at a pixel reaches (see above), or null: it may be one that is not
  // interactable, which then ignores the press.
  Component* WidgetAt(float x, float y) const;
  // Whether a player can press the widget on `object` now, and at which point.
  Reach ReachOf(const SceneObject& object) const;
  // "is covered by /Canvas/Panel at (240, 493)", "is off screen", ... for a reach that failed;
  // points in layout units.
  std::string Describe(const Reach& reach) const;

 private:
  // The widget that handles a press caught by `entry`.
  Component* HandlerOf(const PlacedObject& entry) const;

  int width_ = 0, height_ = 0;
  float scale_ = 1;
  std::vector<PlacedObject> placed_;
  std::unordered_map<const SceneObject*, size_t> index_;  // into placed_
};

// The widget component an object carries for the pointer: an enabled Button, Toggle, InputField
// or TouchControl, else null.
Component* PointerWidgetOf(const SceneObject& object);
// Whether that widget takes presses now (interactable where it has the flag).
bool TakesPresses(const Component& widget);

}  // namespace outbreak
