#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/client/quality_pick.h"

namespace outbreak {
namespace {

// The measured level is kept for the renderer that was measured; another renderer, a damaged
// file or a level out of range never give a level that could not be drawn.
TEST(QualityPickTest, TheMeasuredLevelIsKeptPerRenderer) {
  // A folder of this process's own: another run of the tests may be at the same test meanwhile.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("outbreak_quality_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "state" / "renderer.json";
  EXPECT_FALSE(StoredQuality(file, "llvmpipe")) << "nothing measured yet";
  std::string error;
  ASSERT_TRUE(StoreQuality(file, "llvmpipe", 2, &error)) << error;
  EXPECT_EQ(StoredQuality(file, "llvmpipe"), 2);
  EXPECT_FALSE(StoredQuality(file, "a new card")) << "a new renderer is measured again";
  struct Case {
    const char* text;
    std::optional<int> level;
  };
  const Case cases[] = {{"{\"renderer\": \"llvmpipe\", \"quality\": 99}", 5},
                        {"{\"renderer\": \"llvmpipe\", \"quality\": \"high\"}", std::nullopt},
                        {"not json", std::nullopt},
                        {"[]", std::nullopt}};
  for (const Case& c : cases) {
    std::ofstream(file) << c.text;
    EXPECT_EQ(StoredQuality(file, "llvmpipe"), c.level) << c.text;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace outbreak
