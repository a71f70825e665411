#pragma once
// Plain values out of JSON, with the checks a hostile file needs: numbers that fit, arrays of
// exactly the right length.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/math.h"

namespace outbreak::json_values {

// Objects keep their keys in the file's order, so that problems come out in reading order.
using Json = nlohmann::ordered_json;

enum class Read { Ok, WrongType, OutOfRange };

// Parses a whole document. False, with "invalid JSON at line L, column C: what" in *problem, for
// any text the library refuses, a number too large for a double included: those it throws as a
// range error with no position of its own.
bool Parse(std::string_view text, Json* doc, std::string* problem);
// A settings file's document, which must be an object; false with "FILE: " and what is wrong in
// *error otherwise.
bool ParseObject(std::string_view text, const std::string& file, Json* doc, std::string* error);

Read Int(const Json& j, int* out);
Read Float(const Json& j, float* out);
// [x, y] / [x, y, z]
bool Floats(const Json& j, float* out, size_t count);
// What is wrong with a value that Floats refused: an entry out of range is named as such, since
// "found an array" would say nothing of a vector whose numbers are too large.
std::string FloatsMismatch(const Json& j, const std::string& expected);
// [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA"
bool ColorOf(const Json& j, Color* out);
// How a problem shows the value it found: scalars as written, containers by their kind.
std::string Shown(const Json& j);

}  // namespace outbreak::json_values
