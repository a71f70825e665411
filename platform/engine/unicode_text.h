#pragma once
// UTF-8 text as a player sees it: code points, the characters that show nothing or act instead of
// showing, and grapheme clusters, what a player counts as one character ("e" with its accent, a
// flag, a family emoji joined from several). The tables are the game's own and cover the scripts
// and emoji a name is typed in; they follow Unicode's grapheme cluster rules for combining marks,
// Hangul syllables, emoji modifiers and joined sequences, flags and CR LF.
#include <cstddef>
#include <string>
#include <string_view>

namespace outbreak::unicode {

// The length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when the bytes
// there are not one (overlong forms, surrogates and points past Unicode are not).
size_t DecodeAt(std::string_view text, size_t i, char32_t* point);
bool IsWellFormed(std::string_view text);

// Controls (C0, DEL, C1, the line and paragraph separators) and format characters: text that
// acts (moves the cursor, turns the writing direction, hides itself) instead of showing.
bool IsControlOrFormat(char32_t point);
// Blanks, and characters drawn as nothing (fillers, joiners, marks with nothing to sit on count
// separately): a text of only these looks empty.
bool ShowsNothing(char32_t point);
// Characters that join the one before into the same cluster: combining and spacing marks,
// variation selectors, emoji modifiers and tags.
bool Extends(char32_t point);
bool IsPictographic(char32_t point);

// The byte where the grapheme cluster that starts at byte `i` ends. Bytes that are not UTF-8
// are one cluster each.
size_t NextClusterEnd(std::string_view text, size_t i);
size_t CountClusters(std::string_view text);
// The first `limit` clusters of `text` (all of it for 0 or less), never cutting one.
std::string CutToClusters(std::string_view text, int limit);

}  // namespace outbreak::unicode
