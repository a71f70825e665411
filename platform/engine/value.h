#pragma once
#include <any>
#include <string>
#include <variant>

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace outbreak {

class SceneObject;
class Component;

// A loosely typed value: what a field reads as, what a call by name or a message carries.
// Anything else (a hit record, say) travels as std::any.
class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color,
                               Ref<SceneObject>, Ref<Component>, std::any>;

  Value() = default;
  Value(bool v) : v_(v) {}
  Value(int v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(static_cast<float>(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(Vec2 v) : v_(v) {}
  Value(Vec3 v) : v_(v) {}
  Value(Color v) : v_(v) {}
  Value(Ref<SceneObject> v) : v_(std::move(v)) {}
  Value(Ref<Component> v) : v_(std::move(v)) {}
  template <class T>
  static Value Any(T v) {
    Value out;
    out.v_ = std::any(std::move(v));
    return out;
  }

  bool empty() const { return std::holds_alternative<std::monostate>(v_); }
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(v_);
  }
  template <class T>
  const T* as() const {
    return std::get_if<T>(&v_);
  }
  const Storage& storage() const { return v_; }

  // Numbers convert between int and float; bool reads from 0/1 ints.
  bool ToBool(bool* out) const;
  bool ToInt(int* out) const;
  bool ToFloat(float* out) const;

  // How the driver and the log show a value.
  std::string ToString() const;

 private:
  Storage v_;
};

}  // namespace outbreak
