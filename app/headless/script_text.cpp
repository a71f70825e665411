#include "app/headless/script_text.h"

#include <cstdio>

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

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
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
  return script;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace outbreak
