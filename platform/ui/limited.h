#pragma once
#include <string>
#include <utility>

#include "platform/engine/reflect.h"

namespace outbreak {

// A widget field that depends on other fields of the same widget: a slider's value on its range,
// an input field's text on its character limit. It keeps what was written and reads through the
// widget's rule, so the rule holds however the field was written (code, scene data, the driver,
// a template copy) and a scene file may give the value before or after the fields the rule reads.
template <class T>
class Limited {
 public:
  using Rule = T (*)(const Component& holder, const T& written);

  Limited(const Component& holder, Rule rule, T written = T())
      : holder_(&holder), rule_(rule), written_(std::move(written)) {}
  // It belongs to the one widget whose rule it reads.
  Limited(const Limited&) = delete;
  Limited& operator=(const Limited&) = delete;

  T get() const { return rule_(*holder_, written_); }
  void set(T written) { written_ = std::move(written); }
  const T& written() const { return written_; }

 private:
  const Component* holder_;
  Rule rule_;
  T written_;
};

namespace reflect_detail {
// A float or string field whose reads apply the rule; writes and copies keep what they are given.
template <>
const FieldType& FieldTypeOf<Limited<float>>();
template <>
const FieldType& FieldTypeOf<Limited<std::string>>();
}  // namespace reflect_detail

}  // namespace outbreak
