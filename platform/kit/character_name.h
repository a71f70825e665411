#pragma once
#include <string>

#include "platform/engine/reflect.h"

namespace outbreak {

// The name a character's bars and markers show.
class CharacterName : public Component {
 public:
  std::string Name;

  static void Describe(Reflect<CharacterName>& r);
};

}  // namespace outbreak
