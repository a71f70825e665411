/*
 * Asks fontconfig for the file of one font family and falls back to a fixed path when it names
 * none. The first answer is kept for the life of the process, so the search runs once.
 */
#include "app/client/font_file.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace outbreak {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
// Where Debian's fonts-dejavu-core, which the package depends on, keeps the face.
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

std::string Matched() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kFamily)));
  if (wanted) {
    // fontconfig expects both substitutions on a pattern before it is matched: the user's rules
    // first, then defaults for what is still unset.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config, wanted.get(), &result));
    FcChar8* path = nullptr;
    // The path belongs to `found`, so it is copied into `file` before the block ends and frees the
    // pattern.
    if (found && result == FcResultMatch &&
        FcPatternGetString(found.get(), FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
  }
  FcConfigDestroy(config);
  return file;
}

}  // namespace

std::string WindowFontFile() {
  static const std::string file = [] {
    std::string matched = Matched();
    return matched.empty() ? std::string(kPackagedFont) : matched;
  }();
  return file;
}

}  // namespace outbreak
