#pragma once
// Scenario scripts as text: one command per line, tokens split on blanks, a word that starts with
// "#" starts a comment (inside a word "#" is text, as in "/Canvas/Hud#Text"), and "double quotes"
// hold a text in which \" and \\ stand for " and \.
#include <string>
#include <string_view>
#include <vector>

namespace outbreak {

struct Token {
  std::string text;
  bool quoted = false;  // written in quotes: always a text, never a number, word or name
};

struct ScriptLine {
  int number = 0;  // 1-based line of the file
  std::vector<Token> tokens;
};

// Splits one line; false, with the reason in *error, for an unterminated quote, an unknown escape
// or a quote stuck to other text.
bool TokenizeLine(std::string_view line, std::vector<Token>* tokens, std::string* error);

// Every line that holds a command; blank and comment lines are left out, and "repeat N" ... "end"
// blocks are unrolled.
struct ParsedScript {
  std::vector<ScriptLine> lines;
  int errorLine = 0;  // 0: the whole text parsed
  std::string error;
};
ParsedScript ParseScript(std::string_view text);

// How scripts and tools show a text: in quotes, with \" and \\, and every byte that would not
// show as itself (controls, invisible characters, bytes that are not UTF-8) as \xHH, so that what
// a profile or a scene holds cannot play tricks on a terminal.
std::string Quoted(std::string_view text);
// The same escapes without the quotes, for whole messages that name things as they found them.
std::string Printable(std::string_view text);

}  // namespace outbreak
