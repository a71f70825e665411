/*
 * Loads the configured web addresses and hands addresses to the system's opener.
 * LinkSettings::Parse checks a JSON object key by key, Load feeds it a file, and Use puts the
 * result into one shared object that Current and StorePage read. WebLinks::Open takes an address
 * through IsWebAddress and the log first, and only the desktop form goes on to start a process.
 * Started processes are remembered and collected at a later open.
 */
#include "platform/services/web_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/json_pointer.h"
#include "platform/engine/json_values.h"
#include "platform/engine/log.h"
#include "platform/services/device_form.h"
#include "platform/engine/settings_file.h"

// Passed to the child so that the opener sees the session's variables, such as DISPLAY.
extern char** environ;

namespace outbreak {

namespace {

using Json = json_values::Json;

// One object for the whole process, made on first use with empty fields. Use assigns into it, so a
// reference from Current stays valid but shows the new values.
LinkSettings& CurrentLinks() {
  static LinkSettings settings;
  return settings;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Openers started earlier that may not have ended yet. An opener can stay as long as the browser
// it started (a browser that was not running yet), so the game never waits for one: each is
// reaped once it has ended, at the next link opened.
std::vector<pid_t>& Openers() {
  static std::vector<pid_t> openers;
  return openers;
}

void ReapEndedOpeners() {
  auto& openers = Openers();
  // WNOHANG makes waitpid return 0 for a child still running, which keeps it in the list; the
  // child's id or -1 drops it.
  std::erase_if(openers, [](pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) != 0;  // ended, or not ours to wait for
  });
}

// The desktop's opener, started directly: the address reaches it as one argument and no shell
// ever reads it.
void OpenOnDesktop(const std::string& address) {
  ReapEndedOpeners();
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself rather than setting errno, so `failed` goes
  // straight into the error code.
  const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
  if (failed) {
    Log::Write("web: could not start xdg-open: " +
               std::error_code(failed, std::generic_category()).message());
    return;
  }
  Openers().push_back(child);
}

}  // namespace

bool LinkSettings::Parse(std::string_view text, const std::string& file, LinkSettings* out,
                         std::string* error) {
  Json doc;
  if (!json_values::ParseObject(text, file, &doc, error)) return false;
  // Filled aside and moved to *out at the end, so a refused file leaves *out as it was; keys the
  // file omits stay empty.
  LinkSettings settings;
  const std::pair<const char*, std::string*> fields[] = {
      {"storeAppDetails", &settings.storeAppDetails}, {"applicationId", &settings.applicationId},
      {"developerPage", &settings.developerPage},     {"socialPage", &settings.socialPage},
      {"privacyPolicy", &settings.privacyPolicy}};
  for (auto& item : doc.items()) {
    std::string* target = nullptr;
    for (const auto& [name, field] : fields)
      if (item.key() == name) target = field;
    if (!target) {
      *error = file + ": unknown key \"" + item.key() + "\"";
      return false;
    }
    if (!item.value().is_string()) {
      *error = file + ": /" + item.key() + ": expected a text, found " +
               json_values::Shown(item.value());
      return false;
    }
    *target = item.value().get<std::string>();
  }
  *out = std::move(settings);
  return true;
}

bool LinkSettings::Load(const std::filesystem::path& file, LinkSettings* out, std::string* error) {
  std::string text;
  return ReadSettingsFile(file, "link settings", &text, error) && Parse(text, file.string(), out, error);
}

void LinkSettings::Use(LinkSettings settings) { CurrentLinks() = std::move(settings); }
const LinkSettings& LinkSettings::Current() { return CurrentLinks(); }

bool WebLinks::IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithNoCase(address, "https://"))
    rest = address.substr(8);
  else if (StartsWithNoCase(address, "http://"))
    rest = address.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // The whole address is checked, scheme included; bytes from 0x80 up pass.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // blanks, controls
  return true;
}

std::string WebLinks::UrlEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep both table indexes in 0..15. A space, 0x20, becomes %20, and a two-byte
  // UTF-8 letter becomes two escapes, C3 A9 giving %C3%A9.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string WebLinks::StorePage(std::string_view applicationId) {
  return LinkSettings::Current().storeAppDetails + UrlEncode(applicationId);
}

bool WebLinks::Open(std::string_view address) {
  const std::string text(address);
  if (!IsWebAddress(address)) {
    Log::Write("web: refused \"" + text + "\": not an http or https address");
    return false;
  }
  Log::Write("web: open \"" + text + "\"");
  if (DeviceServices::desktop()) OpenOnDesktop(text);
  return true;
}

}  // namespace outbreak
