/*
 * Converts loosely typed values to plain ones and prints them. The conversions write *out only
 * when they return true, so a caller's default survives a failure. ToString picks its text by the
 * type held in the variant.
 */
#include "platform/engine/value.h"

#include <cstdio>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

bool Value::ToBool(bool* out) const {
  if (auto* b = as<bool>()) return *out = *b, true;
  // Only 0 and 1 pass for a bool; 2 is refused.
  if (auto* i = as<int>(); i && (*i == 0 || *i == 1)) return *out = *i == 1, true;
  return false;
}

// A float is refused, not rounded, so even 2.0f fails here.
bool Value::ToInt(int* out) const {
  if (auto* i = as<int>()) return *out = *i, true;
  if (auto* b = as<bool>()) return *out = *b ? 1 : 0, true;
  return false;
}

bool Value::ToFloat(float* out) const {
  if (auto* f = as<float>()) return *out = *f, true;
  // Ints beyond 2^24 may lose their last digits: 16777217 becomes 16777216.
  if (auto* i = as<int>()) return *out = static_cast<float>(*i), true;
  return false;
}

namespace {
std::string Number(float f) {
  char buf[32];
  // %g keeps six significant digits: 0.1f prints as 0.1 and 1234567 as 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}
}  // namespace

std::string Value::ToString() const {
  struct Show {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Number(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(Vec2 v) const { return "(" + Number(v.x) + ", " + Number(v.y) + ")"; }
    std::string operator()(Vec3 v) const {
      return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")";
    }
    std::string operator()(Color c) const {
      return "rgba(" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ", " + Number(c.a) +
             ")";
    }
    std::string operator()(const Ref<SceneObject>& r) const {
      // Tested before Path() is called, so a reference to nothing prints like an empty value.
      if (!r) return "none";
      return r->Path() + (r->activeInHierarchy() ? " (active)" : " (inactive)");
    }
    std::string operator()(const Ref<Component>& r) const {
      if (!r) return "none";
      return r->object().Path() + "#" + r->type().name;
    }
    // std::any can be built from nearly any copyable type, so a new alternative without its own
    // overload may end up here and print only its type name.
    std::string operator()(const std::any& a) const {
      return std::string("<") + (a.has_value() ? a.type().name() : "empty") + ">";
    }
  };
  return std::visit(Show{}, v_);
}

}  // namespace outbreak
