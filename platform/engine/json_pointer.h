#pragma once
// Where in a JSON document something is, as a JSON pointer ("/objects/3/components/1/levelCash"),
// so that every problem in an asset file can say exactly where it lies.
#include <cstddef>
#include <string>
#include <string_view>

namespace outbreak {

class JsonPointer {
 public:
  // One step down into a key or an index, undone when the step goes out of scope.
  class Step {
   public:
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { pointer_.text_.resize(size_); }

   private:
    friend class JsonPointer;
    Step(JsonPointer& pointer, size_t size) : pointer_(pointer), size_(size) {}
    JsonPointer& pointer_;
    size_t size_;
  };

  [[nodiscard]] Step Enter(std::string_view key);
  [[nodiscard]] Step Enter(size_t index);
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// Line and column, both from 1, of the byte a parser stopped at (it counts bytes from 1).
struct TextPosition {
  size_t line = 1;
  size_t column = 1;
};
TextPosition PositionOfByte(std::string_view text, size_t byte);

}  // namespace outbreak
