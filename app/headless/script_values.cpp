/*
 * Reads script tokens into ints, floats, seconds, flags and lists of floats. Whole numbers share
 * one template and fractional ones share one double parser, both built on std::from_chars, and the
 * named functions add their own limits on top. A number must use up the whole text, so "3x" is
 * refused.
 */
#include "app/headless/script_values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace outbreak {

namespace {
template <class N>
bool ParseWhole(std::string_view text, N* out) {
  N value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  *out = value;
  return true;
}

bool ParseDouble(std::string_view text, double* out) {
  // from_chars also reads "inf" and "nan"; neither is a number a script means.
  if (text.empty()) return false;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  *out = value;
  return true;
}
}  // namespace

bool ParseInt(std::string_view text, int* out) {
  return ParseWhole(text, out);
}
bool ParseInt64(std::string_view text, int64_t* out) {
  return ParseWhole(text, out);
}

bool ParseFloat(std::string_view text, float* out) {
  double value = 0;
  // The limit is tested on the double, because converting one beyond float's range is undefined;
  // 1e39 is refused here.
  if (!ParseDouble(text, &value) || std::fabs(value) > std::numeric_limits<float>::max())
    return false;
  *out = static_cast<float>(value);
  return true;
}

bool ParseSeconds(std::string_view text, double* out) {
  double value = 0;
  if (!ParseDouble(text, &value) || value < 0) return false;
  *out = value;
  return true;
}

bool ParseBool(std::string_view text, bool* out) {
  if (text == "true") return *out = true, true;
  if (text == "false") return *out = false, true;
  return false;
}

// Peels one number a turn off the front. With count 3, "1,2" fails on its second number, which has
// no comma after it. By then out[0] is already written, so on false the array may be partly
// filled.
bool ParseFloats(std::string_view text, float* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const size_t comma = text.find(',');
    const bool last = i + 1 == count;
    if (last != (comma == std::string_view::npos)) return false;
    if (!ParseFloat(text.substr(0, comma), &out[i])) return false;
    if (!last) text.remove_prefix(comma + 1);
  }
  return true;
}

bool ParseArgument(const Token& token, Value* out) {
  if (token.quoted) {
    *out = Value(token.text);
    return true;
  }
  int i = 0;
  float f = 0;
  bool b = false;
  // The int must be tried first, since ParseFloat would take "3" as well. So "3" gives an int,
  // while "3.0" gives a float.
  if (ParseInt(token.text, &i)) {
    *out = Value(i);
  } else if (ParseFloat(token.text, &f)) {
    *out = Value(f);
  } else if (ParseBool(token.text, &b)) {
    *out = Value(b);
  } else {
    return false;
  }
  return true;
}

}  // namespace outbreak
