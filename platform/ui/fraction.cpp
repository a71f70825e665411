/*
 * Describes Fraction to reflection as a plain float field, built once on first use.
 */
#include "platform/ui/fraction.h"

namespace outbreak::reflect_detail {

template <>
const FieldType& FieldTypeOf<Fraction>() {
  static const FieldType type = [] {
    FieldType t{FieldKind::Float};
    t.get = [](const void* a) { return Value(static_cast<float>(*static_cast<const Fraction*>(a))); };
    t.set = [](void* a, const Value& v) {
      float f = 0;
      // A value that does not convert leaves the fraction as it was; 1.5 converts, and the
      // assignment below stores 1.
      if (!v.ToFloat(&f)) return false;
      *static_cast<Fraction*>(a) = f;
      return true;
    };
    t.copy = [](const void* s, void* d, const RefRemap&) {
      *static_cast<Fraction*>(d) = *static_cast<const Fraction*>(s);
    };
    return t;
  }();
  return type;
}

}  // namespace outbreak::reflect_detail
