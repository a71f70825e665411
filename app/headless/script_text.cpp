#include "app/headless/script_text.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/unicode_text.h"

namespace outbreak {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

bool TokenizeLine(std::string_view line, std::vector<Token>* tokens, std::string* error) {
  tokens->clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;  // a comment starts a word; inside one, "#" is text ("/Hud#Text")
    Token token;
    if (line[i] == '"') {
      const size_t open = i++;
      token.quoted = true;
      bool closed = false;
      while (i < line.size() && !closed) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
        } else if (c != '\\') {
          token.text += c;
        } else if (i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
        } else {
          *error = "unknown escape in a quoted text at column " + std::to_string(i) +
                   " (only \\\" and \\\\ are known)";
          return false;
        }
      }
      if (!closed) {
        *error = "unterminated quote starting at column " + std::to_string(open + 1);
        return false;
      }
      if (i < line.size() && !IsBlank(line[i])) {
        *error = "text right after the closing quote at column " + std::to_string(i + 1);
        return false;
      }
    } else {
      const size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') {
          *error = "a quote inside a word at column " + std::to_string(i + 1) +
                   " (quote the whole text)";
          return false;
        }
        ++i;
      }
      token.text.assign(line.substr(start, i - start));
    }
    tokens->push_back(std::move(token));
  }
  return true;
}

namespace {

// "repeat N" ... "end": the lines between run N times; blocks nest. The script is unrolled before
// it runs, so every line keeps its own number in messages. Bounds keep a hostile script from
// unrolling into all of memory or nesting past the stack.
constexpr long kMostRepeats = 100000;
constexpr size_t kMostUnrolledLines = 1000000;
constexpr int kMostNesting = 64;

bool IsCommand(const ScriptLine& line, std::string_view word) {
  return !line.tokens[0].quoted && line.tokens[0].text == word;
}

bool Fail(ParsedScript& script, int number, std::string error) {
  script.errorLine = number;
  script.error = std::move(error);
  return false;
}

// Copies lines from `at` into `out` up to the end of the block opened on line `opener` (0: the
// whole script), unrolling the blocks inside.
bool Unroll(const std::vector<ScriptLine>& lines, size_t& at, int opener, int depth,
            std::vector<ScriptLine>& out, ParsedScript& script) {
  while (at < lines.size()) {
    const ScriptLine& line = lines[at++];
    if (IsCommand(line, "end")) {
      if (!opener) return Fail(script, line.number, "end without a repeat");
      if (line.tokens.size() != 1) return Fail(script, line.number, "end takes no words");
      return true;
    }
    if (!IsCommand(line, "repeat")) {
      if (out.size() >= kMostUnrolledLines)
        return Fail(script, line.number, "the script unrolls to more than 1000000 lines");
      out.push_back(line);
      continue;
    }
    long times = 0;
    const std::string& count = line.tokens.size() == 2 ? line.tokens[1].text : std::string();
    const auto [rest, ec] = std::from_chars(count.data(), count.data() + count.size(), times);
    if (line.tokens.size() != 2 || ec != std::errc() || rest != count.data() + count.size() ||
        times < 1 || times > kMostRepeats)
      return Fail(script, line.number, "repeat takes a count from 1 to 100000");
    if (depth >= kMostNesting)
      return Fail(script, line.number, "repeat blocks nest more than 64 deep");
    std::vector<ScriptLine> body;
    if (!Unroll(lines, at, line.number, depth + 1, body, script)) return false;
    for (long k = 0; k < times; ++k) {
      if (out.size() + body.size() > kMostUnrolledLines)
        return Fail(script, line.number, "the script unrolls to more than 1000000 lines");
      out.insert(out.end(), body.begin(), body.end());
    }
  }
  if (opener) return Fail(script, opener, "repeat without an end");
  return true;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the
  // first command.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    ScriptLine line{number, {}};
    std::string error;
    if (!TokenizeLine(text.substr(start, end - start), &line.tokens, &error)) {
      script.errorLine = number;
      script.error = std::move(error);
      return script;
    }
    if (!line.tokens.empty()) script.lines.push_back(std::move(line));
    start = end + 1;
  }
  std::vector<ScriptLine> written = std::move(script.lines);
  script.lines.clear();
  size_t at = 0;
  Unroll(written, at, 0, 0, script.lines, script);
  return script;
}

namespace {

// Characters a terminal does not show as themselves: controls, and the invisible ones that can
// hide or reorder text (byte-order mark, zero-width and direction marks).
bool Invisible(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200F) ||
         cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

void AppendHex(std::string& out, std::string_view bytes) {
  for (char c : bytes) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
    out += hex;
  }
}

void AppendPrintable(std::string& out, std::string_view text, bool quoting) {
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t length = unicode::DecodeAt(text, i, &cp);
    if (length == 0) {
      AppendHex(out, text.substr(i, 1));
      ++i;
      continue;
    }
    if (quoting && (cp == '"' || cp == '\\')) {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (Invisible(cp)) {
      AppendHex(out, text.substr(i, length));
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  AppendPrintable(out, text, true);
  return out + "\"";
}

std::string Printable(std::string_view text) {
  std::string out;
  AppendPrintable(out, text, false);
  return out;
}

}  // namespace outbreak
