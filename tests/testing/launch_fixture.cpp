/*
 * Searches the shared log for one exact, case-sensitive line; partial matches don't count.
 */
#include "tests/testing/launch_fixture.h"

#include <algorithm>

namespace outbreak {

bool LaunchFixture::Logged(const std::string& line) {
  const auto& lines = Log::Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace outbreak
