/*
 * Gives limited floats and strings their reflection entries through one shared template: reads
 * yield the limited value, while writes and copies pass on the unlimited one.
 */
#include "platform/ui/limited.h"

namespace outbreak::reflect_detail {
namespace {

template <class T>
FieldType LimitedFieldType(FieldKind kind) {
  FieldType t{kind};
  t.get = [](const void* a) { return Value(static_cast<const Limited<T>*>(a)->get()); };
  t.set = [](void* a, const Value& v) {
    T written{};
    // Converting into a temporary first leaves the field untouched on failure.
    if (!FromValue(v, &written)) return false;
    static_cast<Limited<T>*>(a)->set(std::move(written));
    return true;
  };
  // Copying the value as written lets the destination's own limit apply, even if that limit is
  // copied later.
  t.copy = [](const void* s, void* d, const RefRemap&) {
    static_cast<Limited<T>*>(d)->set(static_cast<const Limited<T>*>(s)->written());
  };
  return t;
}

}  // namespace

template <>
const FieldType& FieldTypeOf<Limited<float>>() {
  static const FieldType type = LimitedFieldType<float>(FieldKind::Float);
  return type;
}

template <>
const FieldType& FieldTypeOf<Limited<std::string>>() {
  static const FieldType type = LimitedFieldType<std::string>(FieldKind::String);
  return type;
}

}  // namespace outbreak::reflect_detail
