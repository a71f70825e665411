/*
 * Checks how script text becomes commands and how text is made fit to print. TokenizeLine splits
 * one line into tokens, while ParseScript takes a whole text, drops blank and comment lines,
 * unrolls repeat blocks and keeps the source line number of each command. A parse that succeeds
 * has errorLine 0; otherwise errorLine and error describe the first bad line. Quoted and Printable
 * replace bytes that would not show as themselves with hex escapes.
 */
#include "app/headless/script_text.h"

#include <gtest/gtest.h>

namespace outbreak {
namespace {

struct TokenCase {
  const char* line;
  // The flag in each token records whether it was quoted, so that "true" in quotes can later be
  // told from the bare word.
  std::vector<Token> tokens;
  const char* error;  // part of the reason, or null when the line splits
};

TEST(ScriptTextTest, SplitsLinesIntoWordsAndQuotedTexts) {
  // A # opens a comment only where a word could start: Cash#Text stays whole, but #a after a space
  // is dropped. Columns count from 1, so in the line with the open quote before Ann, four letters,
  // a space, four letters and a space put the quote at column 11.
  const std::vector<TokenCase> cases = {
      {"frames   10", {{"frames", false}, {"10", false}}, nullptr},
      {"\tcall\tPanel.Add 3\r", {{"call", false}, {"Panel.Add", false}, {"3", false}}, nullptr},
      {"seconds 2 # wait for the fade", {{"seconds", false}, {"2", false}}, nullptr},
      {"set Hud.label /Canvas/Cash#Text #a comment",
       {{"set", false}, {"Hud.label", false}, {"/Canvas/Cash#Text", false}},
       nullptr},
      {"# only a comment", {}, nullptr},
      {"type Name \"Ann # not a comment\"",
       {{"type", false}, {"Name", false}, {"Ann # not a comment", true}},
       nullptr},
      {R"(expect log "say \"hi\" \\ bye")",
       {{"expect", false}, {"log", false}, {R"(say "hi" \ bye)", true}},
       nullptr},
      {"profile.str Name \"\"", {{"profile.str", false}, {"Name", false}, {"", true}}, nullptr},
      {"print \"true\"", {{"print", false}, {"true", true}}, nullptr},
      {"type Name \"Ann", {}, "unterminated quote starting at column 11"},
      {R"(type Name "a\nb")", {}, "unknown escape in a quoted text at column 13"},
      {"type Name \"a\"b", {}, "text right after the closing quote at column 14"},
      {"type Name \"a\"#b", {}, "text right after the closing quote at column 14"},
      {"type Na\"me\"", {}, "a quote inside a word at column 8"},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<Token> tokens;
    std::string error;
    const bool ok = TokenizeLine(c.line, &tokens, &error);
    // For a line that must fail, only the result and the reason are checked; whatever is left in
    // the tokens is not part of the contract.
    if (c.error) {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(ok) << error;
    // Stops the test on a different count, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(tokens.size(), c.tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(tokens[i].text, c.tokens[i].text);
      EXPECT_EQ(tokens[i].quoted, c.tokens[i].quoted);
    }
  }
}

TEST(ScriptTextTest, KeepsLineNumbersAndStopsAtTheFirstBadLine) {
  // The comment, the empty line and the line of spaces yield no command but are still counted, so
  // the two commands carry numbers 3 and 5.
  ParsedScript ok = ParseScript("# header\n\nframes 1\r\n  \nseconds 2");
  ASSERT_EQ(ok.errorLine, 0) << ok.error;
  ASSERT_EQ(ok.lines.size(), 2u);
  EXPECT_EQ(ok.lines[0].number, 3);
  EXPECT_EQ(ok.lines[1].number, 5);

  ParsedScript bad = ParseScript("frames 1\n# fine\nprofile.str A \"open\nframes 2 \"also open");
  EXPECT_EQ(bad.errorLine, 3);
  EXPECT_NE(bad.error.find("unterminated"), std::string::npos);
}

TEST(ScriptTextTest, QuotesTextsSoThatControlBytesCannotReachATerminal) {
  EXPECT_EQ(Quoted("plain"), "\"plain\"");
  EXPECT_EQ(Quoted("a\"b\\c"), R"("a\"b\\c")");
  // The length of 6 is given because the text ends in a zero byte, where a string built from the
  // bare literal would stop.
  EXPECT_EQ(Quoted(std::string("\x1b[2J\n\0", 6)), R"("\x1B[2J\x0A\x00")");
  EXPECT_EQ(Quoted("caf\xC3\xA9"), "\"caf\xC3\xA9\"");
  // Bytes that are not UTF-8 and characters that show as nothing, or turn the text around.
  EXPECT_EQ(Quoted("a\xFF\xC3"), R"("a\xFF\xC3")");
  // All three sequences are well-formed UTF-8, so being valid is not enough for a character to be
  // shown as it is.
  EXPECT_EQ(Quoted("\xEF\xBB\xBFx\xE2\x80\xAEy\xC2\x85"), R"("\xEF\xBB\xBFx\xE2\x80\xAEy\xC2\x85")");
  EXPECT_EQ(Quoted("\xC0\xAF"), R"("\xC0\xAF")") << "an overlong form is not a character";
  // Printable escapes the control byte as Quoted does, but adds no quotes and leaves those inside
  // the text alone.
  EXPECT_EQ(Printable("fr\x1b[31mames \"x\" \xE2\x82\xAC"), "fr\\x1B[31mames \"x\" \xE2\x82\xAC");
}

TEST(ScriptTextTest, ALeadingByteOrderMarkIsNoPartOfTheFirstCommand) {
  // The literal is split in two because a hex escape takes in all the hex digits that follow, and
  // the f of frames is one.
  ParsedScript script = ParseScript("\xEF\xBB\xBF" "frames 1\n");
  ASSERT_EQ(script.errorLine, 0) << script.error;
  ASSERT_EQ(script.lines.size(), 1u);
  EXPECT_EQ(script.lines[0].tokens[0].text, "frames");
  EXPECT_EQ(ParseScript("frames 1\n\xEF\xBB\xBF" "frames 2").lines[1].tokens[0].text,
            "\xEF\xBB\xBF" "frames")
      << "only at the start of the file";
}

TEST(ScriptTextTest, RepeatBlocksUnrollWithTheirOwnLineNumbers) {
  ParsedScript script = ParseScript("repeat 2\n  frames 1\n  repeat 3\n    seconds 1\n  end\nend\nprint x");
  ASSERT_EQ(script.errorLine, 0) << script.error;
  std::vector<int> numbers;
  for (const ScriptLine& line : script.lines) numbers.push_back(line.number);
  EXPECT_EQ(numbers, (std::vector<int>{2, 4, 4, 4, 2, 4, 4, 4, 7}));

  // A repeat that is never closed is blamed on the line that opened it. The two nested counts of
  // 100000 ask for 10000000000 lines, far past the limit, so they are refused.
  const struct {
    const char* text;
    int line;
    const char* error;
  } bad[] = {
      {"frames 1\nend", 2, "end without a repeat"},
      {"repeat 2\nframes 1", 1, "repeat without an end"},
      {"repeat 0\nend", 1, "repeat takes a count"},
      {"repeat two\nend", 1, "repeat takes a count"},
      {"repeat 2\nend now", 2, "end takes no words"},
      {"repeat 100000\nrepeat 100000\nframes 1\nend\nend", 1, "more than 1000000 lines"},
  };
  for (const auto& c : bad) {
    ParsedScript parsed = ParseScript(c.text);
    EXPECT_EQ(parsed.errorLine, c.line) << c.text;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.text << ": " << parsed.error;
  }
  std::string deep;
  // None of these blocks is closed either, so the depth limit has to be reported ahead of the
  // missing end.
  for (int i = 0; i < 100; ++i) deep += "repeat 1\n";
  EXPECT_NE(ParseScript(deep).error.find("nest more than 64"), std::string::npos);
}

}  // namespace
}  // namespace outbreak
