#pragma once
// What the interface shows this frame, gathered from the scene's widgets as the screen layout
// (platform/ui/screen_layout.h) places them: coloured quads and text labels in window pixels
// (origin top left), the stands' 3D views, the maps and the round wheels, in drawing order. Every
// widget is drawn in the theme's look: its sprite's fill and icon, a pressable widget in its state
// (under the pointer, held down, locked, focused), a dialog's shade over what lies behind it.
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

// A round wheel (platform/ui/wheel_dial.h) of `slices` in their colours, clockwise from the top
// (slice 0's middle there) as it stands at 0, turned `angle` degrees clockwise, in the circle that fits `rect`, cut to
// `visible`. Its icons and captions follow it in the list as quads and texts.
struct UiWheel {
  ScreenRect rect, visible;
  float angle = 0;
  std::vector<Color> slices;
  Color rim, hub;
};

// Where a slice of a round wheel laid out in `wheel` shows its icon and, under it, its caption,
// both upright, with the slice's middle `turn` degrees clockwise of the top; a caption is
// `captionHeight` pixels high. The window draws them there; the layout check measures the
// captions in them.
struct WheelSlicePlace {
  ScreenRect icon, caption;
};
WheelSlicePlace PlaceOnWheel(const ScreenRect& wheel, float turn, float captionHeight);
// A caption's height on a wheel for a text of `pixelSize`.
inline float WheelCaptionHeight(int pixelSize) { return static_cast<float>(pixelSize) * 1.3f; }

// One step of drawing: a quad, a text, a stand, a map or a wheel.
struct UiItem {
  enum class Kind { Quad, Text, Stand, Map, Wheel };
  Kind kind = Kind::Quad;
  size_t index = 0;  // into quads, texts, stands, maps or wheels
};

struct UiList {
  std::vector<UiQuad> quads;
  std::vector<UiText> texts;
  std::vector<UiStand> stands;
  std::vector<UiMap> maps;
  std::vector<UiWheel> wheels;
  std::vector<UiItem> order;

  void Clear();
};

// Where the player's hands are, for the widgets' states. `focused`: the input field being typed
// into, which shows `editText` and a caret. `keyFocus`: the widget the keys or the pad focus,
// framed in the theme's focus colour.
struct UiPointer {
  float x = -1, y = -1;  // window pixels; off the window when there is no pointer
  bool down = false;
  const SceneObject* focused = nullptr;
  const std::string* editText = nullptr;
  bool touch = false;  // the last input came from the touch screen: the touch controls show
  const SceneObject* keyFocus = nullptr;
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
