/*
 * Passes the bar's value through one clamp and tells listeners only when the value read back has
 * changed.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace outbreak {

float Slider::Clamp(const Component& holder, const float& value) {
  // The order of arguments below matters: with min 5, max 2 and value 3, the inner min gives 2 and
  // the outer max gives 5.
  const auto& slider = static_cast<const Slider&>(holder);
  // Not std::clamp: an upside-down range must not be undefined, and not-a-number reads as min.
  return std::max(slider.minValue, std::min(value, slider.maxValue));
}

void Slider::SetValue(float value) {
  const float before = this->value();
  value_.set(Clamp(*this, value));
  // Compares clamped readings: a bar at 1 in a 0 to 1 range stays silent on SetValue(5).
  if (this->value() != before) onValueChanged.Invoke(Value(this->value()));
}

void Slider::Describe(Reflect<Slider>& r) {
  r.about("A bar whose value lies between `minValue` and `maxValue` (progress, gun "
          "specifications)");
  r.field("minValue", &Slider::minValue, "the value at the left end");
  r.field("maxValue", &Slider::maxValue, "the value at the right end");
  r.field("value", &Slider::value_, "the value it stands at");
  r.field("onValueChanged", &Slider::onValueChanged,
          "Hears every change made through SetValue, with the new value");
  r.call("SetValue", &Slider::SetValue);
}

OUTBREAK_COMPONENT(Slider)

}  // namespace outbreak
