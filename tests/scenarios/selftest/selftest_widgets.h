#pragma once
// Stand-ins for a label and a picture, for the driver's own scenarios of values: the shipped
// program carries none of them. (What a finger presses is the engine's own Button, Toggle and
// InputField, laid out on screen.)
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class SelfTestLabel : public Component {
 public:
  std::string text;
  static void Describe(Reflect<SelfTestLabel>& r) { r.field("text", &SelfTestLabel::text); }
};

class SelfTestImage : public Component {
 public:
  float fillAmount = 1;
  static void Describe(Reflect<SelfTestImage>& r) {
    r.field("fillAmount", &SelfTestImage::fillAmount);
  }
};

}  // namespace outbreak
