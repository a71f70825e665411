#pragma once
// What the interface shows this frame, gathered from the scene's widgets as the screen layout
// (platform/ui/screen_layout.h) places them: coloured quads and text labels in window pixels
// (origin top left), in drawing order.
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/text.h"

namespace outbreak {

class Engine;
class MaterialTable;
class SceneObject;

struct UiQuad {
  ScreenRect rect;
  Color color;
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

struct UiList {
  std::vector<UiQuad> quads;
  std::vector<UiText> texts;
  std::vector<UiItem> order;

  void Clear();
};

// Draws the widgets as `layout` placed them. `focused`: the input field being typed into, which
// shows `editText` and a caret.
void GatherInterface(const ScreenLayout& layout, const MaterialTable& looks, UiList& out,
                     const SceneObject* focused = nullptr, const std::string* editText = nullptr);

// Lays the widgets out for a window of that size into `layout`, then gathers what it shows.
void LayAndGather(const Engine& engine, const MaterialTable& looks, int windowWidth,
                  int windowHeight, ScreenLayout& layout, UiList& out,
                  const SceneObject* focused = nullptr, const std::string* editText = nullptr);

// The follow camera's crosshair at the middle of the window, beneath the widgets, while the
// camera shows it (visible, not clear).
void GatherCrosshair(const Engine& engine, const ScreenLayout& layout, UiList& out);

}  // namespace outbreak
