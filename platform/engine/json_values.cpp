/*
 * Turns JSON text into a document, and its nodes into ints, floats, float arrays and colors.
 * Parsing catches the library's exceptions and reports a false result with a message, while the
 * converters return a status or a bool. ColorOf builds on Floats, which builds on Float, so the
 * float range check is made in one place. Shown words the offending value for the error messages.
 */
#include "platform/engine/json_values.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/json_pointer.h"

namespace outbreak::json_values {

namespace {

// The library's own tree builder, which also remembers where the text went wrong.
class PositionedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  using json_sax_dom_parser::json_sax_dom_parser;
  template <class Exception>
  bool parse_error(std::size_t byte, const std::string& token, const Exception& error) {
    // Stored before the base call, because the base handler throws and Parse reads the byte in its
    // catch block.
    errorByte = byte;
    return json_sax_dom_parser::parse_error(byte, token, error);
  }
  std::optional<size_t> errorByte;
};

}  // namespace

bool Parse(std::string_view text, Json* doc, std::string* problem) {
  PositionedBuilder builder(*doc);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder);
    return true;
  } catch (const Json::exception& e) {
    // The library's message repeats its own position first; ours comes from the byte offset.
    std::string detail = e.what();
    if (size_t p = detail.find("parse error"); p != std::string::npos) {
      if (size_t colon = detail.find(": ", p); colon != std::string::npos)
        detail = detail.substr(colon + 2);
    } else if (detail.starts_with("[json.exception.")) {
      if (size_t end = detail.find("] "); end != std::string::npos) detail = detail.substr(end + 2);
    }
    if (builder.errorByte) {
      const TextPosition pos = PositionOfByte(text, *builder.errorByte);
      *problem = "invalid JSON at line " + std::to_string(pos.line) + ", column " +
                 std::to_string(pos.column) + ": " + detail;
    } else {
      *problem = "invalid JSON: " + detail;
    }
  }
  *doc = Json();
  return false;
}

bool ParseObject(std::string_view text, const std::string& file, Json* doc, std::string* error) {
  std::string problem;
  if (!Parse(text, doc, &problem)) {
    *error = file + ": " + problem;
    return false;
  }
  // Valid JSON of another kind, such as [1], fails here, and *doc still holds the parsed value.
  if (!doc->is_object()) {
    *error = file + ": expected an object, found " + Shown(*doc);
    return false;
  }
  return true;
}

Read Int(const Json& j, int* out) {
  // Must come before the signed test, which also accepts unsigned numbers: read as int64_t,
  // 18446744073709551615 would become -1 and pass.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return Read::OutOfRange;
    *out = static_cast<int>(u);
    return Read::Ok;
  }
  if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return Read::OutOfRange;
    *out = static_cast<int>(i);
    return Read::Ok;
  }
  // Floating-point numbers end here too, so 2.0 is refused rather than converted.
  return Read::WrongType;
}

Read Float(const Json& j, float* out) {
  if (!j.is_number()) return Read::WrongType;
  const double d = j.get<double>();
  // Checked while still a double: 1e39 fits a double but exceeds the largest float, about 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return Read::OutOfRange;
  *out = static_cast<float>(d);
  return Read::Ok;
}

bool Floats(const Json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  // Entries before the failing one have already been written to out.
  for (size_t i = 0; i < count; ++i)
    if (Float(j[i], &out[i]) != Read::Ok) return false;
  return true;
}

std::string FloatsMismatch(const Json& j, const std::string& expected) {
  if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) {
      float ignored = 0;
      if (Float(j[i], &ignored) == Read::OutOfRange)
        return "entry " + std::to_string(i) + " of " + expected + ", " + Shown(j[i]) +
               ", is out of range for a float";
    }
  }
  // Also reached by an array with a wrong length or an entry that is not a number.
  return "expected " + expected + ", found " + Shown(j);
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ColorOf(const Json& j, Color* out) {
  if (j.is_array()) {
    float c[4] = {1, 1, 1, 1};
    // At most one length can match; with three entries c[3] keeps its 1, so the color is opaque.
    if (!Floats(j, c, 3) && !Floats(j, c, 4)) return false;
    *out = Color{c[0], c[1], c[2], c[3]};
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float c[4] = {1, 1, 1, 1};
  // Seven characters give i = 0 to 2 and leave alpha at 1; nine also fill c[3]. In "#FF8000" the
  // pair "80" is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
  for (size_t i = 0; 1 + 2 * i < s.size(); ++i) {
    int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  *out = Color{c[0], c[1], c[2], c[3]};
  return true;
}

std::string Shown(const Json& j) {
  if (j.is_object()) return "an object";
  if (j.is_array()) return "an array";
  // The replace handler substitutes invalid UTF-8, where the default one would throw while an
  // error is being reported.
  std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  constexpr size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

}  // namespace outbreak::json_values
