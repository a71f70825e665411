// Which names are stored: text that shows as itself, emoji as they are built; anything that
// hides, acts or shows nothing is refused with the reason.
#include "frontend/player_name_rules.h"

#include <gtest/gtest.h>

namespace outbreak {
namespace {

// The same character can be kept or refused by its surroundings: a zero-width joiner is fine
// inside a family emoji and refused between letters, and a combining accent is fine on a letter
// but shows nothing alone. Overlong forms and encoded surrogates are refused because UTF-8 forbids
// them, even though a lax decoder could read a value from them.
TEST(PlayerNameRules, NamesThatShowAsThemselvesAreKeptTheRestRefused) {
  // Some names are split into adjacent literals because a hex escape takes in every hex digit that
  // follows: the "A" of "Ann" would otherwise become part of the byte before it.
  const struct {
    const char* what;
    std::string name;
    const char* refusal;  // "" when kept
  } cases[] = {
      {"letters", "Ann", ""},
      {"inner blanks and signs", "Ann <b> Ray!", ""},
      {"accents, other scripts", "Zoë 日本語 Ünal", ""},
      {"a combining accent", "Zoe\xCC\x88", ""},
      {"emoji with a skin tone", "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", ""},
      {"a family joined by zero-width joiners",
       "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", ""},
      {"a flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", ""},
      {"a subdivision flag's tags",
       "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3"
       "\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF",
       ""},
      {"a tab", "Ann\tRay", kNameHasHiddenCharacters},
      {"a terminal escape", "\x1B[31mAnn", kNameHasHiddenCharacters},
      {"DEL", "Ann\x7F", kNameHasHiddenCharacters},
      {"a C1 control", "Ann\xC2\x9B", kNameHasHiddenCharacters},
      {"a right-to-left override", "Ann\xE2\x80\xAEyaR", kNameHasHiddenCharacters},
      {"a zero-width space inside", "An\xE2\x80\x8Bn", kNameHasHiddenCharacters},
      {"a joiner between letters", "An\xE2\x80\x8Dn", kNameHasHiddenCharacters},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "Ann",
       kNameHasHiddenCharacters},
      {"a line separator", "Ann\xE2\x80\xA8Ray", kNameHasHiddenCharacters},
      {"a stray continuation byte", "Ann\x80", kNameHasHiddenCharacters},
      {"a cut-off sequence", "Ann\xE6\x97", kNameHasHiddenCharacters},
      {"an overlong slash", "\xC0\xAF", kNameHasHiddenCharacters},
      {"an encoded surrogate", "\xED\xA0\x80", kNameHasHiddenCharacters},
      {"blanks only", "   ", kNameShowsNothing},
      {"no-break and ideographic spaces", "\xC2\xA0\xE3\x80\x80", kNameShowsNothing},
      {"a Hangul filler", "\xE3\x85\xA4", kNameShowsNothing},
      {"a lone combining mark", "\xCC\x81", kNameShowsNothing},
      {"a variation selector", "\xEF\xB8\x8F", kNameShowsNothing},
  };
  for (const auto& c : cases) {
    // Failures print the description, since the names themselves may be invisible or break the
    // output.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WhyNameIsRefused(c.name), c.refusal);
  }
}

}  // namespace
}  // namespace outbreak
