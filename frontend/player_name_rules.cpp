#include "frontend/player_name_rules.h"

#include <vector>

#include "platform/engine/unicode_text.h"

namespace outbreak {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kBlackFlag = 0x1F3F4;

bool IsTag(char32_t p) {
  return p >= 0xE0020 && p <= 0xE007F;
}

// A joiner between two emoji, or the tags that spell a subdivision flag after the black flag,
// are part of what the player picked, not hidden text.
bool PartOfAnEmoji(const std::vector<char32_t>& points, size_t i) {
  const char32_t p = points[i];
  if (p == kJoiner) {
    return i > 0 && i + 1 < points.size() && unicode::IsPictographic(points[i + 1]) &&
           (unicode::IsPictographic(points[i - 1]) || unicode::Extends(points[i - 1]));
  }
  if (IsTag(p)) return i > 0 && (points[i - 1] == kBlackFlag || IsTag(points[i - 1]));
  return false;
}

}  // namespace

std::string WhyNameIsRefused(std::string_view name) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < name.size();) {
    char32_t point = 0;
    const size_t length = unicode::DecodeAt(name, i, &point);
    if (length == 0) return kNameHasHiddenCharacters;
    points.push_back(point);
    i += length;
  }
  bool shows = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const char32_t p = points[i];
    if (unicode::IsControlOrFormat(p) && !PartOfAnEmoji(points, i)) return kNameHasHiddenCharacters;
    shows = shows || !(unicode::ShowsNothing(p) || unicode::Extends(p) || p == kJoiner);
  }
  return shows ? std::string() : kNameShowsNothing;
}

}  // namespace outbreak
