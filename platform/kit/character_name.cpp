/*
 * Describes the one string a CharacterName holds, so that the reflection layer knows it by name.
 */
#include "platform/kit/character_name.h"

namespace outbreak {

void CharacterName::Describe(Reflect<CharacterName>& r) {
  r.about("The name a character's bars and markers show");
  r.field("Name", &CharacterName::Name, "the name shown over the character");
}

OUTBREAK_COMPONENT(CharacterName)

}  // namespace outbreak
