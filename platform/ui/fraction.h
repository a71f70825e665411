#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// A share between 0 and 1, such as an image's fill. Every write is clamped into that range, from
// code, scene data, the driver or a template copy alike, so a fill nudged past full stays full
// and one nudged past empty stays empty. Not-a-number (a bad division) becomes 0.
class Fraction {
 public:
  Fraction(float value = 0) : value_(Clamp(value)) {}
  Fraction& operator=(float value) {
    value_ = Clamp(value);
    return *this;
  }
  Fraction& operator+=(float delta) { return *this = value_ + delta; }
  Fraction& operator-=(float delta) { return *this = value_ - delta; }
  operator float() const { return value_; }

 private:
  static float Clamp(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
  float value_;
};

namespace reflect_detail {
// Reads and writes as a float field; writes clamp.
template <>
const FieldType& FieldTypeOf<Fraction>();
}  // namespace reflect_detail

}  // namespace outbreak
