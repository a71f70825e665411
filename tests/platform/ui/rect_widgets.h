#pragma once
// Objects with a RectTransform, as a screen's scene data places them, for the layout tests.
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

inline SceneObject& RectWidget(Engine& engine, const std::string& name, SceneObject* parent,
                               Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size,
                               Vec2 pivot = {0.5f, 0.5f}) {
  SceneObject& o = engine.CreateObject(name, parent);
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  rt.pivot = pivot;
  return o;
}

// A canvas spanning the screen.
inline SceneObject& RectCanvas(Engine& engine) {
  return RectWidget(engine, "Canvas", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

}  // namespace outbreak
