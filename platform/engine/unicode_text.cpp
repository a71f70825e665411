/*
 * Decodes UTF-8 and divides text into grapheme clusters, the units a reader takes for single
 * characters. Code points are classified by binary search in sorted range tables, and
 * NextClusterEnd walks forward from a cluster's start, deciding at each code point whether it
 * joins. Counting and cutting both step through text with that one function, so they agree on
 * where clusters end. Malformed bytes are stepped over one at a time, so these walks also end on
 * text that is not well formed.
 */
#include "platform/engine/unicode_text.h"

#include <algorithm>
#include <iterator>

namespace outbreak::unicode {

namespace {

struct Range {
  char32_t first, last;
};

// The table must stay sorted by first with no overlaps, or the search picks the wrong candidate.
// In kFormat, 0x0603 and 0x0607 both lead to the range 0x0600 to 0x0605; the first lies inside it,
// the second is past its end.
template <size_t N>
bool In(const Range (&ranges)[N], char32_t point) {
  // Sorted and apart: the last range starting at or before the point is the only candidate.
  const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), point,
                                        [](char32_t p, const Range& r) { return p < r.first; });
  // When the point lies before the first range there is no candidate, and after - 1 would point
  // before the array.
  return after != std::begin(ranges) && point <= (after - 1)->last;
}

// Format characters (general category Cf), the joiners included.
constexpr Range kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Blanks (general category Zs) and the characters fonts draw as nothing.
constexpr Range kNothing[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0},   {0x034F, 0x034F}, {0x115F, 0x1160}, {0x1680, 0x1680},
    {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F}, {0x202F, 0x202F}, {0x205F, 0x2064},
    {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xE0000, 0xE0FFF},
};

// Marks that sit on the character before (nonspacing, enclosing and spacing marks), variation
// selectors, emoji modifiers and tags.
constexpr Range kExtend[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},
    {0x05C1, 0x05C2},   {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},
    {0x064B, 0x065F},   {0x0670, 0x0670},   {0x06D6, 0x06DC},   {0x06DF, 0x06E4},
    {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711},   {0x0730, 0x074A},
    {0x07A6, 0x07B0},   {0x07EB, 0x07F3},   {0x0816, 0x082D},   {0x0859, 0x085B},
    {0x08D3, 0x08E1},   {0x08E3, 0x0903},   {0x093A, 0x093C},   {0x093E, 0x094F},
    {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0981, 0x0983},   {0x09BC, 0x09BC},
    {0x09BE, 0x09CD},   {0x09D7, 0x09D7},   {0x09E2, 0x09E3},   {0x0A01, 0x0A03},
    {0x0A3C, 0x0A51},   {0x0A70, 0x0A71},   {0x0A75, 0x0A75},   {0x0A81, 0x0A83},
    {0x0ABC, 0x0ABC},   {0x0ABE, 0x0ACD},   {0x0AE2, 0x0AE3},   {0x0B01, 0x0B03},
    {0x0B3C, 0x0B3C},   {0x0B3E, 0x0B57},   {0x0B62, 0x0B63},   {0x0B82, 0x0B82},
    {0x0BBE, 0x0BCD},   {0x0BD7, 0x0BD7},   {0x0C00, 0x0C04},   {0x0C3E, 0x0C56},
    {0x0C62, 0x0C63},   {0x0C81, 0x0C83},   {0x0CBC, 0x0CBC},   {0x0CBE, 0x0CD6},
    {0x0CE2, 0x0CE3},   {0x0D00, 0x0D03},   {0x0D3B, 0x0D3C},   {0x0D3E, 0x0D4D},
    {0x0D57, 0x0D57},   {0x0D62, 0x0D63},   {0x0D81, 0x0D83},   {0x0DCA, 0x0DDF},
    {0x0DF2, 0x0DF3},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1},   {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECD},   {0x0F18, 0x0F19},
    {0x0F35, 0x0F35},   {0x0F37, 0x0F37},   {0x0F39, 0x0F39},   {0x0F3E, 0x0F3F},
    {0x0F71, 0x0F84},   {0x0F86, 0x0F87},   {0x0F8D, 0x0FBC},   {0x0FC6, 0x0FC6},
    {0x102B, 0x103E},   {0x1056, 0x1059},   {0x105E, 0x1060},   {0x1062, 0x1064},
    {0x1067, 0x106D},   {0x1071, 0x1074},   {0x1082, 0x108D},   {0x108F, 0x108F},
    {0x109A, 0x109D},   {0x135D, 0x135F},   {0x1712, 0x1714},   {0x1732, 0x1734},
    {0x1752, 0x1753},   {0x1772, 0x1773},   {0x17B4, 0x17D3},   {0x17DD, 0x17DD},
    {0x180B, 0x180D},   {0x1885, 0x1886},   {0x18A9, 0x18A9},   {0x1920, 0x193B},
    {0x1A17, 0x1A1B},   {0x1A55, 0x1A7F},   {0x1AB0, 0x1AFF},   {0x1B00, 0x1B04},
    {0x1B34, 0x1B44},   {0x1B6B, 0x1B73},   {0x1B80, 0x1B82},   {0x1BA1, 0x1BAD},
    {0x1BE6, 0x1BF3},   {0x1C24, 0x1C37},   {0x1CD0, 0x1CD2},   {0x1CD4, 0x1CE8},
    {0x1CED, 0x1CED},   {0x1CF4, 0x1CF4},   {0x1CF7, 0x1CF9},   {0x1DC0, 0x1DFF},
    {0x200C, 0x200C},   {0x20D0, 0x20F0},   {0x2CEF, 0x2CF1},   {0x2D7F, 0x2D7F},
    {0x2DE0, 0x2DFF},   {0x302A, 0x302F},   {0x3099, 0x309A},   {0xA66F, 0xA672},
    {0xA674, 0xA67D},   {0xA69E, 0xA69F},   {0xA6F0, 0xA6F1},   {0xA802, 0xA802},
    {0xA806, 0xA806},   {0xA80B, 0xA80B},   {0xA823, 0xA827},   {0xA880, 0xA881},
    {0xA8B4, 0xA8C5},   {0xA8E0, 0xA8F1},   {0xA926, 0xA92D},   {0xA947, 0xA953},
    {0xA980, 0xA983},   {0xA9B3, 0xA9C0},   {0xAA29, 0xAA36},   {0xAA43, 0xAA43},
    {0xAA4C, 0xAA4D},   {0xAAEB, 0xAAEF},   {0xAAF5, 0xAAF6},   {0xABE3, 0xABEA},
    {0xABEC, 0xABED},   {0xFB1E, 0xFB1E},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},
    {0xFF9E, 0xFF9F},   {0x101FD, 0x101FD}, {0x1D165, 0x1D169}, {0x1D16D, 0x1D172},
    {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD}, {0x1F3FB, 0x1F3FF},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// Regional indicators (0x1F1E6 to 0x1F1FF) and emoji modifiers (0x1F3FB to 0x1F3FF) are left out
// on purpose of the ranges around them: the former join only in pairs, the latter count as marks
// in kExtend.
constexpr Range kPictographic[] = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},
    {0x2122, 0x2122},   {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},
    {0x231A, 0x231B},   {0x2328, 0x2328},   {0x2388, 0x2388},   {0x23CF, 0x23CF},
    {0x23E9, 0x23F3},   {0x23F8, 0x23FA},   {0x24C2, 0x24C2},   {0x25AA, 0x25AB},
    {0x25B6, 0x25B6},   {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x27BF},
    {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},
    {0x3299, 0x3299},   {0x1F000, 0x1F1E5}, {0x1F200, 0x1F3FA}, {0x1F400, 0x1FAFF},
    {0x1FC00, 0x1FFFD},
};

// Not part of kExtend, so code that lets marks join has to test for it as well.
constexpr char32_t kJoiner = 0x200D;

bool IsRegionalIndicator(char32_t p) {
  return p >= 0x1F1E6 && p <= 0x1F1FF;
}

// Leading consonant, vowel and trailing consonant, then the precomposed syllables without and with
// a trailing consonant.
enum class Hangul { None, L, V, T, LV, LVT };

Hangul HangulOf(char32_t p) {
  if ((p >= 0x1100 && p <= 0x115F) || (p >= 0xA960 && p <= 0xA97C)) return Hangul::L;
  if ((p >= 0x1160 && p <= 0x11A7) || (p >= 0xD7B0 && p <= 0xD7C6)) return Hangul::V;
  if ((p >= 0x11A8 && p <= 0x11FF) || (p >= 0xD7CB && p <= 0xD7FB)) return Hangul::T;
  // Precomposed syllables come in groups of 28, the first of each having no trailing consonant:
  // 0xAC00 gives LV, 0xAC01 to 0xAC1B give LVT, and 0xAC1C is LV again.
  if (p >= 0xAC00 && p <= 0xD7A3) return (p - 0xAC00) % 28 == 0 ? Hangul::LV : Hangul::LVT;
  return Hangul::None;
}

// Whether a Hangul syllable goes on from `before` into `after`.
bool HangulJoins(Hangul before, Hangul after) {
  // Parts join only in the order consonants, vowels, trailing consonants. LV followed by T stays
  // one syllable, while LVT followed by V starts a new one.
  switch (before) {
    case Hangul::L:
      return after == Hangul::L || after == Hangul::V || after == Hangul::LV ||
             after == Hangul::LVT;
    case Hangul::LV:
    case Hangul::V:
      return after == Hangul::V || after == Hangul::T;
    case Hangul::LVT:
    case Hangul::T:
      return after == Hangul::T;
    case Hangul::None:
      return false;
  }
  return false;
}

// A break always comes before and after these.
bool Breaks(char32_t p) {
  // The two joiners and the tag characters are in kFormat too, but they belong inside a cluster
  // and must not end it.
  return IsControlOrFormat(p) && p != kJoiner && p != 0x200C && !(p >= 0xE0020 && p <= 0xE007F);
}

}  // namespace

// Returns the number of bytes read, or 0 for a malformed sequence, in which case *point is left as
// it was. The index must be inside the text, since the lead byte is read unchecked.
size_t DecodeAt(std::string_view text, size_t i, char32_t* point) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const size_t length = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // The mask strips the length bits of the lead byte. For C3 A9 it is 0x1F, leaving 3; the second
  // byte adds 0x29, giving 0xE9.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Smallest code point that needs each length, indexed by length. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong; ED A0 80 gives the surrogate 0xD800 and is refused as well.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  *point = cp;
  return length;
}

// Empty text is well formed.
bool IsWellFormed(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t point = 0;
    const size_t length = DecodeAt(text, i, &point);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool IsControlOrFormat(char32_t p) {
  // The line and paragraph separators, 0x2028 and 0x2029, are tested by hand because kFormat does
  // not hold them.
  return p < 0x20 || (p >= 0x7F && p <= 0x9F) || p == 0x2028 || p == 0x2029 || In(kFormat, p);
}

bool ShowsNothing(char32_t p) {
  return In(kNothing, p);
}
bool Extends(char32_t p) {
  return In(kExtend, p);
}
bool IsPictographic(char32_t p) {
  return In(kPictographic, p);
}

// The index must be inside the text and at the start of a cluster, since nothing before it is
// looked at. The result is always greater than i, which is what lets the callers' loops end.
size_t NextClusterEnd(std::string_view text, size_t i) {
  char32_t first = 0;
  size_t length = DecodeAt(text, i, &first);
  // A malformed byte is a cluster of its own.
  if (length == 0) return i + 1;
  size_t end = i + length;
  if (first == '\r') {
    // CR LF is the one case where a control character takes in what follows.
    if (end < text.size() && text[end] == '\n') ++end;
    return end;
  }
  if (Breaks(first)) return end;
  char32_t before = first;
  bool pictographicRun = IsPictographic(first);  // a pictograph, then only marks: a ZWJ may join
  // Counts the regional indicators in a row at the end of the cluster so far.
  int regional = IsRegionalIndicator(first) ? 1 : 0;
  while (end < text.size()) {
    char32_t next = 0;
    length = DecodeAt(text, end, &next);
    // A malformed byte ends the cluster here and starts the next one.
    if (length == 0 || Breaks(next)) break;
    bool joins = false;
    // Marks and the joiner attach to whatever comes before them, a plain letter included.
    if (Extends(next) || next == kJoiner) {
      joins = true;
    } else if (before == kJoiner && pictographicRun && IsPictographic(next)) {
      joins = true;
    } else if (regional == 1 && IsRegionalIndicator(next)) {
      joins = true;
    } else if (HangulJoins(HangulOf(before), HangulOf(next))) {
      joins = true;
    }
    if (!joins) break;
    if (IsPictographic(next)) {
      pictographicRun = true;
    } else if (!Extends(next) && next != kJoiner) {
      pictographicRun = false;
    }
    // A mark or joiner sets this back to 0, so an indicator after it starts a new cluster.
    regional = IsRegionalIndicator(next) ? regional + 1 : 0;
    before = next;
    end += length;
  }
  return end;
}

size_t CountClusters(std::string_view text) {
  size_t clusters = 0;
  // Each malformed byte adds one to the count.
  for (size_t i = 0; i < text.size(); i = NextClusterEnd(text, i)) ++clusters;
  return clusters;
}

std::string CutToClusters(std::string_view text, int limit) {
  // Zero or a negative limit means no limit.
  if (limit <= 0) return std::string(text);
  size_t i = 0;
  // Cuts between clusters, so a letter keeps its marks: "e", 0x0301, "x" with limit 1 keeps the
  // first three bytes. Text with fewer clusters than the limit comes back whole.
  for (int clusters = 0; clusters < limit && i < text.size(); ++clusters)
    i = NextClusterEnd(text, i);
  return std::string(text.substr(0, i));
}

}  // namespace outbreak::unicode
