#pragma once
// What a script line points at:
//   /Canvas/Menu                  an object, by its path from the scene root
//   SelfTestPanel                 the class's shared `instance`, else its one component on an
//                                 active object
//   Button[/Canvas/Menu/Play]     the component of that class on the object at that path
// followed by field steps into it: ".count", ".scores[2]", ".rows[1].price", ".label.text"
// (a record's field, or a field of the component a reference points to). An object path takes
// no steps: object names may hold dots.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace outbreak {

struct FieldStep {
  std::string name;
  std::vector<size_t> indices;  // "scores[2][0]": 2, then 0
};

struct TargetPath {
  std::string className;   // empty for a bare object path
  std::string objectPath;  // "/Canvas/Play", or empty: find the component by its class
  std::vector<FieldStep> steps;
  std::string text;  // as written, for messages
};

// False, with the reason in *error, when the text is not a target.
bool ParseTargetPath(std::string_view text, TargetPath* out, std::string* error);

}  // namespace outbreak
