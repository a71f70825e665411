/*
 * Holds the loaded theme in a function-local static, so later calls reuse it, even after a failed
 * load.
 */
#include "tests/testing/theme_tints.h"

#include <gtest/gtest.h>

#include "app/client/theme.h"

namespace outbreak {

const SpriteTints& ThemeTints() {
  static const Theme theme = [] {
    Theme loaded;
    std::string error;
    if (!loaded.Load(OUTBREAK_THEME_FILE, &error)) ADD_FAILURE() << error;
    return loaded;
  }();
  return theme.tints();
}

}  // namespace outbreak
