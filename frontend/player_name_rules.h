#pragma once
// What a player's name may hold. It is shown in the top bar and kept in the profile, so it must be
// text that shows as itself: well-formed UTF-8 without controls or format characters (which move
// the cursor, turn the writing direction or hide), and at least one character that shows.
// Emoji keep the joiners and tags they are made of.
#include <string>
#include <string_view>

namespace outbreak {

// Empty when `name` may be stored; otherwise what the player is told.
std::string WhyNameIsRefused(std::string_view name);

// Short enough for the name field, where they are shown.
inline constexpr const char* kNameHasHiddenCharacters = "No hidden or control characters";
inline constexpr const char* kNameShowsNothing = "Type a letter, digit or sign";

}  // namespace outbreak
