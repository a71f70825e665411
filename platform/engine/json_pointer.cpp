/*
 * Grows the path by one escaped segment per step, where each Step keeps the earlier length to cut
 * back to, and turns a parser's byte count into line and column.
 */
#include "platform/engine/json_pointer.h"

#include <algorithm>

namespace outbreak {

JsonPointer::Step JsonPointer::Enter(std::string_view key) {
  const size_t size = text_.size();
  text_ += '/';
  for (char c : key) {
    // An unescaped '/' would read as another level: the key "a/b" becomes "/a~1b".
    if (c == '~') {
      text_ += "~0";
    } else if (c == '/') {
      text_ += "~1";
    } else {
      text_ += c;
    }
  }
  return Step(*this, size);
}

JsonPointer::Step JsonPointer::Enter(size_t index) {
  const size_t size = text_.size();
  text_ += '/';
  text_ += std::to_string(index);
  return Step(*this, size);
}

TextPosition PositionOfByte(std::string_view text, size_t byte) {
  // The parser may point one past the end ("unexpected end of input").
  const size_t before = std::min(byte == 0 ? 0 : byte - 1, text.size());
  TextPosition at;
  size_t lineStart = 0;
  for (size_t i = 0; i < before; ++i) {
    if (text[i] == '\n') {
      ++at.line;
      lineStart = i + 1;
    }
  }
  at.column = before - lineStart + 1;
  return at;
}

}  // namespace outbreak
