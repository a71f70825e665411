#pragma once
// Numbers, flags and call arguments out of script tokens. Every number is range checked: a value
// that does not fit is refused, never wrapped or clamped.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/headless/script_text.h"
#include "platform/engine/value.h"

namespace outbreak {

bool ParseInt(std::string_view text, int* out);
bool ParseInt64(std::string_view text, int64_t* out);
// A finite number that fits a float; "3" and "2.5e-1" alike.
bool ParseFloat(std::string_view text, float* out);
// A finite number of seconds, 0 or more.
bool ParseSeconds(std::string_view text, double* out);
bool ParseBool(std::string_view text, bool* out);
// "x,y" or "x,y,z" (a colour "r,g,b" or "r,g,b,a"): exactly `count` numbers between commas.
bool ParseFloats(std::string_view text, float* out, size_t count);

// A call's argument: an int, a float, true/false, or a quoted text. False for anything else.
bool ParseArgument(const Token& token, Value* out);

}  // namespace outbreak
