#pragma once
// The font the window's text is drawn in.
#include <string>

namespace outbreak {

// DejaVu Sans as fontconfig finds it (or the closest sans-serif face it has), else where the
// fonts-dejavu-core package puts it. The same file for the window and for the tests that
// measure its captions.
std::string WindowFontFile();

}  // namespace outbreak
