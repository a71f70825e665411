#pragma once
// What the interface shows this frame, gathered from the scene's widgets as the screen layout
// (platform/ui/screen_layout.h) places them: coloured quads and text labels in window pixels
// (origin top left), and the stands' 3D views and the maps, in drawing order. Every widget is drawn in the theme's look: its sprite's
// fill and icon, a pressable widget in its state (under the pointer, held down, locked, focused),
// a dialog's shade over what lies behind it.
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/text.h"

namespace outbreak {

class Engine;
class Theme;
class SceneObject;

struct UiQuad {
  ScreenRect rect;
  Color color;
  int icon = -1;  // the icon set's cell drawn in the rectangle, tinted by the colour; -1 for a plain fill
  Vec2 from{0.0f}, to{1.0f};  // the part of the icon's cell shown, in fractions of it
  float turn = 0;  // radians clockwise about the rectangle's centre (a mark that faces a way)
};

struct UiText {
  ScreenRect rect;
  std::string text;
  Color color;
  int pixelSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
};

// A stand's 3D view (platform/ui/model_turntable.h): `model`, as the stand turns it, drawn in
// `rect` and cut to `visible`.
struct UiStand {
  ScreenRect rect, visible;
  const SceneObject* model = nullptr;
};

// A map's view from above (platform/ui/map_view.h), drawn in `rect` and cut to `visible`: the world
// around `centre`, north (+Z) up.
struct UiMap {
  ScreenRect rect, visible;
  Vec3 centre{0.0f};  // the world point at the rectangle's middle
  float pixelsPerMetre = 1;
  float ceiling = 5;  // metres above the centre from which the world is cut away
};

// One step of drawing: a quad, a text, a stand or a map.
struct UiItem {
  enum class Kind { Quad, Text, Stand, Map };
  Kind kind = Kind::Quad;
  size_t index = 0;  // into quads, texts, stands or maps
};

struct UiList {
  std::vector<UiQuad> quads;
  std::vector<UiText> texts;
  std::vector<UiStand> stands;
  std::vector<UiMap> maps;
  std::vector<UiItem> order;

  void Clear();
};

// Where the player's hands are, for the widgets' states. `focused`: the input field being typed
// into, which shows `editText` and a caret.
struct UiPointer {
  float x = -1, y = -1;  // window pixels; off the window when there is no pointer
  bool down = false;
  const SceneObject* focused = nullptr;
  const std::string* editText = nullptr;
  bool touch = false;  // the last input came from the touch screen: the touch controls show
};

// Draws the widgets as `layout` placed them.
void GatherInterface(const ScreenLayout& layout, const Theme& theme, UiList& out,
                     const UiPointer& pointer = {});

// Lays the widgets out for a window of that size into `layout`, then gathers what it shows.
void LayAndGather(const Engine& engine, const Theme& theme, int windowWidth, int windowHeight,
                  ScreenLayout& layout, UiList& out, const UiPointer& pointer = {});

// The follow camera's crosshair at the middle of the window, beneath the widgets, while the
// camera shows it (visible, not clear).
void GatherCrosshair(const Engine& engine, const ScreenLayout& layout, UiList& out);

}  // namespace outbreak
