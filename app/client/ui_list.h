#pragma once
// What the interface shows this frame, gathered from the scene's widgets: coloured quads and text
// labels in window pixels (origin top left), in drawing order, and the rectangles a click can land
// on. A root rectangle (a RectTransform with no RectTransform above it) spans the window; the
// widgets' sizes are laid out for a window kReferenceHeight pixels high and scaled to the real one.
// Every widget is drawn in the theme's look: its sprite's fill and icon, a pressable widget in its
// state (under the pointer, held down, locked, focused), a modal's shade over what lies behind.
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/text.h"

namespace outbreak {

class Engine;
class Theme;
class SceneObject;

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, y down
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct UiQuad {
  ScreenRect rect;
  Color color;
  int icon = -1;  // the icon set's cell drawn in the rectangle, tinted by the colour; -1 for a plain fill
};

struct UiText {
  ScreenRect rect;
  std::string text;
  Color color;
  int pixelSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
};

// One step of drawing: a quad, or a text when `isText`.
struct UiItem {
  bool isText = false;
  size_t index = 0;  // into quads or texts
};

// A place a press lands on: a widget the player can reach, or (widget null) a picture that
// stops presses from reaching what lies under it.
struct UiTarget {
  ScreenRect rect;
  SceneObject* widget = nullptr;
};

struct UiList {
  static constexpr float kReferenceHeight = 1080;

  std::vector<UiQuad> quads;
  std::vector<UiText> texts;
  std::vector<UiItem> order;
  std::vector<UiTarget> targets;  // bottom first
  float scale = 1;               // window pixels per layout unit

  void Clear();
  // The widget object a press at (x, y) reaches, or nullptr when it lands on nothing that
  // takes presses.
  SceneObject* WidgetAt(float x, float y) const;
  // The on-screen rectangle of an object laid out last frame; false when it was not drawn.
  bool RectOf(const SceneObject& object, ScreenRect* out) const;

  std::vector<std::pair<const SceneObject*, ScreenRect>> placed;  // every object with a rectangle
};

// Where the player's hands are, for the widgets' states. `focused`: the input field being typed
// into, which shows `editText` and a caret.
struct UiPointer {
  float x = -1, y = -1;  // window pixels; off the window when there is no pointer
  bool down = false;
  const SceneObject* focused = nullptr;
  const std::string* editText = nullptr;
};

void GatherInterface(const Engine& engine, const Theme& theme, int windowWidth, int windowHeight,
                     UiList& out, const UiPointer& pointer = {});

// The follow camera's crosshair at the middle of the window, beneath the widgets, while the
// camera shows it (visible, not clear).
void GatherCrosshair(const Engine& engine, int windowWidth, int windowHeight, UiList& out);

}  // namespace outbreak
