#pragma once
#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/engine/ref.h"

namespace outbreak {

// Where the text sits in its rectangle.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text label. The game writes `text`; the window client draws it in its colour and size.
class Text : public Component {
 public:
  std::string text;
  Color color;
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;

  static void Describe(Reflect<Text>& r);
};

// Writes a label the scene data may have left out: a missing one is skipped.
inline void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::TextAlignment, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
              {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6},
              {"LowerCenter", 7}, {"LowerRight", 8})
