#pragma once
#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"
#include "platform/ui/limited.h"

namespace outbreak {

// A bar whose value lies between `minValue` and `maxValue` (progress, gun specifications). The
// value always reads inside the current range: SetValue stores it clamped, and a value written
// as a field (scene data, the driver) is kept as given and clamped when read, whatever order the
// range arrives in. A range given upside down (min above max) reads as min.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  // Hears every change made through SetValue, with the new value.
  EventList onValueChanged;

  float value() const { return value_.get(); }
  void SetValue(float value);

  static void Describe(Reflect<Slider>& r);

 private:
  static float Clamp(const Component& holder, const float& value);
  Limited<float> value_{*this, &Slider::Clamp};
};

}  // namespace outbreak
