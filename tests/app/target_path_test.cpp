/*
 * Checks how ParseTargetPath splits a script's target into a class name, an object path and the
 * steps to a field. A target is either a class, with an optional object path in brackets and
 * optional fields, or a bare object path that starts with a slash. Text that fits neither form is
 * refused with a reason.
 */
#include "app/headless/target_path.h"

#include <gtest/gtest.h>

namespace outbreak {
namespace {

// An empty className means the target was a bare object path, and an empty objectPath means that
// no object was named.
struct PathCase {
  const char* text;
  const char* className;
  const char* objectPath;
  std::vector<FieldStep> steps;
};

TEST(TargetPathTest, ReadsClassesObjectPathsAndFieldSteps) {
  // Indices belong to the field before them: rows[1].price is two steps, the first with index 1,
  // while grid[2][0] is a single step with indices 2 and 0. A bare object path has no steps, so
  // the dot in Zombie.001 stays in the name.
  const std::vector<PathCase> cases = {
      {"SelfTestPanel", "SelfTestPanel", "", {}},
      {"SelfTestPanel.count", "SelfTestPanel", "", {{"count", {}}}},
      {"Button[/Canvas/Menu/Play]", "Button", "/Canvas/Menu/Play", {}},
      {"Button[/Canvas/Menu/Play].onClick", "Button", "/Canvas/Menu/Play", {{"onClick", {}}}},
      {"Panel.rows[1].price", "Panel", "", {{"rows", {1}}, {"price", {}}}},
      {"Panel.grid[2][0]", "Panel", "", {{"grid", {2, 0}}}},
      {"Panel.label.text", "Panel", "", {{"label", {}}, {"text", {}}}},
      // Object names may hold brackets and dots; the path ends at the "]" that closes the target.
      {"Label[/Canvas/Slot [2]/v1.5].text", "Label", "/Canvas/Slot [2]/v1.5", {{"text", {}}}},
      {"/Canvas/Menu", "", "/Canvas/Menu", {}},
      {"/Canvas/Zombie.001", "", "/Canvas/Zombie.001", {}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.text);
    TargetPath path;
    std::string error;
    ASSERT_TRUE(ParseTargetPath(c.text, &path, &error)) << error;
    EXPECT_EQ(path.className, c.className);
    EXPECT_EQ(path.objectPath, c.objectPath);
    ASSERT_EQ(path.steps.size(), c.steps.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(path.steps[i].name, c.steps[i].name);
      EXPECT_EQ(path.steps[i].indices, c.steps[i].indices);
    }
  }
}

TEST(TargetPathTest, RefusesWhatIsNoTarget) {
  // Brackets right after the class must hold an object path, so Canvas without its slash is
  // refused there, while brackets after a field must hold an index. The index of twenty nines is
  // too large even for 64 bits.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"", "empty"},
      {"/", "names no object"},
      {".count", "does not start with a class name"},
      {"Panel.", "is not a field name"},
      {"Panel..count", "is not a field name"},
      {"Panel.scores[", "bad index"},
      {"Panel.scores[]", "bad index"},
      {"Panel.scores[-1]", "bad index"},
      {"Panel.scores[x]", "bad index"},
      {"Panel.scores[1]x", "bad index"},
      {"Panel.scores[99999999999999999999]", "bad index"},
      {"Panel.scores]", "is not a field name"},
      {"Panel[Canvas]", "is not an object path"},
      {"Panel[/]", "is not an object path"},
      {"Panel[/Canvas", "no closing"},
  };
  for (auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    TargetPath path;
    std::string error;
    EXPECT_FALSE(ParseTargetPath(text, &path, &error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace outbreak
