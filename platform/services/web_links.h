#pragma once
// Web addresses the game opens: its own store page, another app's store page, the maker's pages
// and the privacy policy. Every address is configuration (config/links.json of the assets), so
// a store or a page can move without a new build.
//
// Only http and https addresses are opened; anything else (a file, a shell line, a custom scheme)
// is refused with a log line. The desktop form starts the system's opener without a shell, the
// address as its one argument. Both forms log:
//   web: open "ADDRESS"
//   web: refused "ADDRESS": not an http or https address
#include <filesystem>
#include <string>
#include <string_view>

namespace outbreak {

struct LinkSettings {
  // The store's app-details address; an application identifier is appended to it.
  std::string storeAppDetails;
  std::string applicationId;  // the game's own identifier on the store
  std::string developerPage;
  std::string socialPage;
  std::string privacyPolicy;

  // Reads a links file; false and "FILE: /pointer: reason" when it is not one.
  static bool Parse(std::string_view text, const std::string& file, LinkSettings* out,
                    std::string* error);
  static bool Load(const std::filesystem::path& file, LinkSettings* out, std::string* error);
  static void Use(LinkSettings settings);
  static const LinkSettings& Current();
};

class WebLinks {
 public:
  // Opens `address` if it is an http or https address; returns whether it did.
  static bool Open(std::string_view address);
  // The store page of the application `applicationId`, the identifier URL-encoded.
  static std::string StorePage(std::string_view applicationId);

  static bool IsWebAddress(std::string_view address);
  // Percent-encoding of everything but the unreserved characters (A-Z a-z 0-9 - . _ ~).
  static std::string UrlEncode(std::string_view text);
};

}  // namespace outbreak
