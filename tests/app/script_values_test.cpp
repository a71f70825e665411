/*
 * Checks the parsers that turn script words into typed values. They return whether the word was
 * accepted and hand the result back through a pointer. A word has to fit its type as a whole:
 * trailing letters, stray spaces and numbers out of range are refused.
 */
#include "app/headless/script_values.h"

#include <gtest/gtest.h>

namespace outbreak {
namespace {

TEST(ScriptValuesTest, ArgumentsAreIntsFloatsFlagsOrQuotedTexts) {
  const std::vector<std::pair<Token, Value>> good = {
      {{"42", false}, Value(42)},     {{"-7", false}, Value(-7)},
      {{"2.5", false}, Value(2.5f)},  {{"1e-3", false}, Value(0.001f)},
      {{"true", false}, Value(true)}, {{"false", false}, Value(false)},
      {{"42", true}, Value("42")},    {{"two words", true}, Value("two words")},
  };
  for (auto& [token, want] : good) {
    SCOPED_TRACE(token.text);
    Value got;
    ASSERT_TRUE(ParseArgument(token, &got));
    // The index tells which type the value holds; the text alone could not tell the number 42 from
    // the quoted "42".
    EXPECT_EQ(got.storage().index(), want.storage().index());
    EXPECT_EQ(got.ToString(), want.ToString());
  }
  // The value 1e39 is refused because the largest float is about 3.4e38.
  for (const char* bad : {"words", "nan", "inf", "-inf", "1e39", "0x10", "+3", "1,2", ""}) {
    SCOPED_TRACE(bad);
    Value got;
    EXPECT_FALSE(ParseArgument({bad, false}, &got));
  }
}

TEST(ScriptValuesTest, NumbersThatDoNotFitAreRefusedNotWrapped) {
  int i = 0;
  EXPECT_TRUE(ParseInt("2147483647", &i));
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(ParseInt("-2147483648", &i));
  // One above the largest 32-bit int, which would turn negative if it wrapped.
  EXPECT_FALSE(ParseInt("2147483648", &i));
  EXPECT_FALSE(ParseInt("12abc", &i));
  int64_t big = 0;
  EXPECT_FALSE(ParseInt64("9223372036854775808", &big));
  double seconds = 0;
  EXPECT_TRUE(ParseSeconds("0", &seconds));
  EXPECT_FALSE(ParseSeconds("-0.5", &seconds));
  // Past the range of a double, which ends near 1.8e308.
  EXPECT_FALSE(ParseSeconds("1e400", &seconds));
}

TEST(ScriptValuesTest, VectorsAreExactlyTheirCountOfNumbersBetweenCommas) {
  float f[3] = {};
  EXPECT_TRUE(ParseFloats("1,-2.5,3e1", f, 3));
  EXPECT_EQ(f[0], 1.0f);
  EXPECT_EQ(f[1], -2.5f);
  EXPECT_EQ(f[2], 30.0f);
  for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "1,2,3,", ",1,2", "1 ,2,3", "a,b,c"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseFloats(bad, f, 3));
  }
}

}  // namespace
}  // namespace outbreak
