/*
 * Declares five small components that hold public state and have no behaviour of their own. Each
 * class's static Describe pairs a string with a member pointer, which is how code that knows only
 * a field's name can reach the value or event list behind it. A field added without a line in
 * Describe is not described, and a renamed member keeps its old name until the string changes too.
 */
#pragma once
// Widgets of the shapes the driver drives by field name, for the driver's own scenarios: the
// shipped program carries none of them.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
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

class SelfTestButton : public Component {
 public:
  bool interactable = true;
  EventList onClick;
  static void Describe(Reflect<SelfTestButton>& r) {
    r.field("interactable", &SelfTestButton::interactable);
    r.field("onClick", &SelfTestButton::onClick);
  }
};

class SelfTestToggle : public Component {
 public:
  bool isOn = false;
  EventList onValueChanged;
  static void Describe(Reflect<SelfTestToggle>& r) {
    r.field("isOn", &SelfTestToggle::isOn);
    r.field("onValueChanged", &SelfTestToggle::onValueChanged);
  }
};

class SelfTestInput : public Component {
 public:
  std::string text;
  int characterLimit = 0;
  EventList onValueChanged;
  EventList onEndEdit;
  // The name "text" also occurs in SelfTestLabel; the two do not clash because each is described
  // against its own class.
  static void Describe(Reflect<SelfTestInput>& r) {
    r.field("text", &SelfTestInput::text);
    r.field("characterLimit", &SelfTestInput::characterLimit);
    r.field("onValueChanged", &SelfTestInput::onValueChanged);
    r.field("onEndEdit", &SelfTestInput::onEndEdit);
  }
};

}  // namespace outbreak
