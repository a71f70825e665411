#include "app/client/window_placement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace outbreak {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const char* text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // A folder per test and process: ctest runs them side by side, and another run of the tests
  // may be at the same test meanwhile.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("outbreak_window_placement_" + std::to_string(::getpid()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::filesystem::path file = folder / "state" / "window.json";
  std::string error;
};

// What the window wrote when the player left it is what the next launch opens with.
TEST_F(WindowPlacementTest, TheWindowOpensAsItWasLeft) {
  EXPECT_FALSE(ReadPlacement(file, &error)) << "a first start has nothing kept";
  const WindowPlacement left{true, 1600, 900};
  ASSERT_TRUE(WritePlacement(file, left, &error)) << error;
  EXPECT_EQ(ReadPlacement(file, &error), left);
  EXPECT_EQ(error, "");
}

// A damaged file opens the window at the defaults for what cannot be read, says so naming the
// file, and is left as it was.
TEST_F(WindowPlacementTest, ADamagedFileIsToldAndTheRestOfItKept) {
  struct Case {
    const char* text;
    WindowPlacement opened;
    const char* told;  // a piece of the message; empty: none
  };
  const Case cases[] = {
      {"not json", {}, "not a JSON object"},
      {"{\"fullscreen\": true, \"width\": 99999, \"height\": 900}", {true, 1280, 720},
       "\"width\" and \"height\" must both be whole numbers from 320 to 16384"},
      {"{\"fullscreen\": true, \"width\": 1600}", {true, 1280, 720}, "must both be"},
      {"{\"fullscreen\": \"yes\", \"width\": 1600, \"height\": 900}", {false, 1600, 900},
       "\"fullscreen\" is not true or false"},
      {"{\"fullscreen\": false}", {false, 1280, 720}, ""},
  };
  for (const Case& c : cases) {
    Write(c.text);
    error.clear();
    EXPECT_EQ(ReadPlacement(file, &error), c.opened) << c.text;
    if (*c.told) {
      EXPECT_NE(error.find(c.told), std::string::npos) << error;
      EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "") << c.text;
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << "left as it was";
  }
}

}  // namespace
}  // namespace outbreak
