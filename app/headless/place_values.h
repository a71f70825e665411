#pragma once
// Reading, comparing and writing what a place holds, by the kind of its field. Numbers, flags,
// enumeration values and states are written bare; quotes make a text.
//   bool true/false   int 3   float 2.5 (equal within 1e-4)   text "Play" or Play
//   enumeration Running or 1   vectors and colours 1,2,3 / 1,0.5,0,1
//   object reference, and a component reference that is neither a label nor an image:
//     active, inactive or none (the state of the object)
//   reference to a text label (a component with a text field `text`): its text
//   reference to an image (a component with a float field `fillAmount`): its fill amount
#include <string>

#include "app/headless/field_access.h"
#include "app/headless/script_text.h"
#include "app/headless/step_result.h"
#include "platform/engine/value.h"

namespace outbreak {

struct EnumInfo;

struct Reading {
  enum class Kind { Bool, Int, Float, Text, Enum, Floats, State };
  Kind kind = Kind::State;
  Value value;  // the state is a text: "active", "inactive" or "none"
  const EnumInfo* enumInfo = nullptr;
  std::string Shown() const;
};

StepResult ReadPlace(const Place& place, Reading* out);
// Ok when `expected` names what the reading holds; Failed, with what it holds as the message, when
// not; Error when `expected` is no value of the reading's kind.
StepResult Compare(const Reading& reading, const Token& expected);
StepResult WritePlace(Engine& engine, const Place& place, const Token& value);

}  // namespace outbreak
