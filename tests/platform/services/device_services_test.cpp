/*
 * Exercises the device-facing services (web links, link settings, local clock, reachability,
 * screen, vibration, quitting), largely by what they write to the log. They are reached through
 * static calls, and a new Launch is what puts the clock, reachability, screen and quit request
 * back to their start values; that is why several tests run one launch in a block and open a
 * second after it. The device form and LinkSettings are put back by the tests that change them.
 * LastLogIs sees just the newest line, so it has to follow the action directly.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/services/application.h"
#include "platform/services/device_form.h"
#include "platform/services/local_clock.h"
#include "platform/services/reachability.h"
#include "platform/services/screen_settings.h"
#include "platform/services/vibration.h"
#include "platform/services/web_links.h"
#include "tests/testing/wait_for.h"

namespace outbreak {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

bool LastLogIs(const std::string& line) {
  return !Log::Lines().empty() && Log::Lines().back() == line;
}

TEST(WebLinksTest, OpensOnlyHttpAndHttpsAddresses) {
  const struct {
    const char* address;
    bool web;
  } cases[] = {
      {"https://play.google.com/store/apps/details?id=x", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/path", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"-https://example.com", false},  // would read as an option to the opener
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"", false},
  };
  Launch launch;
  for (const auto& c : cases) {
    EXPECT_EQ(WebLinks::IsWebAddress(c.address), c.web) << c.address;
    EXPECT_EQ(WebLinks::Open(c.address), c.web) << c.address;
    EXPECT_TRUE(LastLogIs(c.web ? "web: open \"" + std::string(c.address) + "\""
                                : "web: refused \"" + std::string(c.address) +
                                      "\": not an http or https address"))
        << c.address;
  }
}

// The desktop opener gets the address as its one argument, untouched by any shell: an opener
// of our own on the PATH writes down the arguments it was given.
TEST(WebLinksTest, TheDesktopOpenerGetsTheAddressAsOneArgument) {
  std::string folder = (std::filesystem::temp_directory_path() / "outbreak-links-XXXXXX").string();
  // mkdtemp writes the real name over the six X's, so it needs the string's own writable buffer.
  ASSERT_TRUE(mkdtemp(folder.data()));
  const std::filesystem::path opener = std::filesystem::path(folder) / "xdg-open";
  const std::filesystem::path written = std::filesystem::path(folder) / "arguments";
  {
    std::ofstream script(opener);
    // printf repeats its format for every argument, so one argument gives "1|address|" and an
    // address split in two would begin with "2|". The output goes to a .part file that mv renames
    // when complete, so the wait below cannot catch a half-written one.
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << written.string() << ".part\"\nmv \""
           << written.string() << ".part\" \"" << written.string() << "\"\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = getenv("PATH") ? getenv("PATH") : "";
  // Our folder goes first so its xdg-open is found before a real one; the rest of PATH stays
  // because the script needs mv.
  setenv("PATH", (folder + ":" + path).c_str(), 1);

  Launch launch;
  DeviceServices::UseForm(DeviceForm::Desktop);
  // Command substitution, backquotes, a semicolon, an ampersand and quotes would all be changed or
  // acted on if a shell read this.
  const std::string address = "https://example.com/?q=$(touch%20x);a=`id`&b='c'";
  EXPECT_TRUE(WebLinks::Open(address));
  DeviceServices::UseForm(DeviceForm::Headless);
  setenv("PATH", path.c_str(), 1);
  // The opener runs on its own; it may be slow to start on a busy machine.
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(written); })) << "the opener was never run";
  std::ifstream in(written);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1|" + address + "|");
  std::filesystem::remove_all(folder);
}

TEST(WebLinksTest, StorePageEncodesTheApplicationId) {
  LinkSettings settings;
  settings.storeAppDetails = "https://store.example/details?id=";
  LinkSettings::Use(settings);
  EXPECT_EQ(WebLinks::StorePage("com.maker.game_2~x-y"),
            "https://store.example/details?id=com.maker.game_2~x-y");
  // Letters, digits and . _ ~ - stay as they are; the other characters here are written byte by
  // byte, so a space becomes %20 and é, two bytes in UTF-8, becomes %C3%A9.
  EXPECT_EQ(WebLinks::StorePage("a&b=c d/é"), "https://store.example/details?id=a%26b%3Dc%20d%2F%C3%A9");
  LinkSettings::Use({});
}

TEST(LinkSettingsTest, ReadsEveryAddressAndSaysWhereAFileIsWrong) {
  LinkSettings s;
  std::string error;
  ASSERT_TRUE(LinkSettings::Parse(R"({"storeAppDetails": "https://s/?id=", "applicationId": "a.b",
      "developerPage": "https://d", "socialPage": "https://f", "privacyPolicy": "https://p"})",
                                  "links.json", &s, &error))
      << error;
  EXPECT_EQ(s.storeAppDetails, "https://s/?id=");
  EXPECT_EQ(s.applicationId, "a.b");
  EXPECT_EQ(s.developerPage, "https://d");
  EXPECT_EQ(s.socialPage, "https://f");
  EXPECT_EQ(s.privacyPolicy, "https://p");

  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {R"({"privacyPolicy": 3})", "links.json: /privacyPolicy: expected a text, found 3"},
      {R"({"privacyPolcy": "https://p"})", "links.json: unknown key \"privacyPolcy\""},
      {R"(["https://p"])", "links.json: expected an object, found an array"},
      {"{\n  \"socialPage\": \"x\",\n}", "links.json: invalid JSON at line 3, column 1: syntax error while parsing object key - "
       "unexpected '}'; expected string literal"},
      {R"({"socialPage": -1e400})", "links.json: invalid JSON at line 1, column 21: number overflow parsing '-1e400'"},
  };
  for (const auto& c : bad) {
    LinkSettings untouched;
    untouched.socialPage = "kept";
    EXPECT_FALSE(LinkSettings::Parse(c.text, "links.json", &untouched, &error)) << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(untouched.socialPage, "kept");
  }
}

TEST(LocalClockTest, ParsesAndFormatsLocalTimes) {
  WallTime t;
  ASSERT_TRUE(LocalClock::Parse("2026-12-24T10:05:09", &t));
  EXPECT_EQ(LocalClock::Format(t), "2026-12-24T10:05:09");
  ASSERT_TRUE(LocalClock::Parse("2024-02-29", &t));
  // A date alone means midnight; 29 February is accepted for 2024 and refused for 2026 below.
  EXPECT_EQ(LocalClock::Format(t), "2024-02-29T00:00:00");
  ASSERT_TRUE(LocalClock::Parse("2026-01-01 23:59", &t));
  EXPECT_EQ(LocalClock::Format(t + seconds(60)), "2026-01-02T00:00:00");
  for (const char* bad : {"2026-02-29", "2026-13-01", "2026-12-24T24:00", "2026-12-24T10:60",
                          "2026-12-24T10:00:00Z", "2026-12-24T10", "26-12-24", "tomorrow", ""})
    EXPECT_FALSE(LocalClock::Parse(bad, &t)) << bad;
}

TEST(LocalClockTest, ASetClockStandsUntilAdvancedAndEveryLaunchRunsTheRealOne) {
  {
    Launch launch;
    WallTime noon;
    ASSERT_TRUE(LocalClock::Parse("2026-12-24T12:00:00", &noon));
    LocalClock::Set(noon);
    EXPECT_TRUE(LastLogIs("clock: set 2026-12-24T12:00:00"));
    launch.RunFor(2.0);
    // Two seconds of frames leave a set clock where it was, so the comparison can be exact.
    EXPECT_EQ(LocalClock::Now(), noon);
    LocalClock::Advance(hours(25));
    EXPECT_TRUE(LastLogIs("clock: advance 90000 s"));
    EXPECT_EQ(LocalClock::Format(LocalClock::Now()), "2026-12-25T13:00:00");
  }
  Launch next;
  const WallTime before = LocalClock::Now();
  LocalClock::Advance(hours(48));
  // The real clock runs on between the two readings, so the difference is 48 h plus a little; 5 s
  // leaves room for a slow machine.
  const auto moved = LocalClock::Now() - before;
  EXPECT_GE(moved, hours(48));
  EXPECT_LT(moved, hours(48) + seconds(5));
}

TEST(DeviceServicesTest, HeadlessFormsTellWhatTheyDoAndStartFreshEveryLaunch) {
  {
    Launch launch;
    EXPECT_TRUE(Reachability::IsReachable());
    Reachability::SetScripted(false);
    EXPECT_FALSE(Reachability::IsReachable());

    ScreenSettings::SetSleepTimeout(ScreenSettings::kNeverSleep);
    EXPECT_TRUE(LastLogIs("screen: sleep time-out never"));
    EXPECT_TRUE(ScreenSettings::keepAwake());

    int shakes = 0;
    Vibration::SetHandler([&shakes] { ++shakes; });
    Vibration::Vibrate();
    EXPECT_TRUE(LastLogIs("device: vibrate"));
    EXPECT_EQ(shakes, 1);
    // The handler refers to a local of this block, so it is taken out before that local ends.
    Vibration::SetHandler({});

    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(LastLogIs("application: quit"));
    EXPECT_TRUE(Application::quitRequested());
  }
  Launch next;
  EXPECT_TRUE(Reachability::IsReachable());
  EXPECT_FALSE(ScreenSettings::keepAwake());
  EXPECT_FALSE(Application::quitRequested());
}

// The window reads the quality level and the resolution; a value outside their range never
// reaches it.
TEST(DeviceServicesTest, QualityAndResolutionStayInTheirRangesAndStartFreshEveryLaunch) {
  {
    Launch launch;
    EXPECT_EQ(ScreenSettings::qualityLevel(), ScreenSettings::kHighestQuality);
    const struct {
      int asked, level;
    } levels[] = {{3, 3}, {0, 0}, {-2, 0}, {9, 5}};
    for (const auto& c : levels) {
      ScreenSettings::SetQualityLevel(c.asked, false);
      EXPECT_EQ(ScreenSettings::qualityLevel(), c.level) << c.asked;
      EXPECT_TRUE(LastLogIs("screen: quality level " + std::to_string(c.level)));
    }
    // Every call above passed false as its second argument; a new launch starts at true.
    EXPECT_FALSE(ScreenSettings::expensiveChangesApplied());
    ScreenSettings::SetResolution(720);
    EXPECT_EQ(ScreenSettings::resolutionHeight(), 720);
    EXPECT_TRUE(LastLogIs("screen: resolution 720"));
    ScreenSettings::SetResolution(-5);
    EXPECT_EQ(ScreenSettings::resolutionHeight(), ScreenSettings::kWindowResolution);
    EXPECT_TRUE(LastLogIs("screen: resolution of the window"));
    // Leaves a value other than the default behind; after the -5 alone, the next launch would find
    // the window's resolution even without a reset.
    ScreenSettings::SetResolution(1080);
  }
  Launch next;
  EXPECT_EQ(ScreenSettings::qualityLevel(), ScreenSettings::kHighestQuality);
  EXPECT_TRUE(ScreenSettings::expensiveChangesApplied());
  EXPECT_EQ(ScreenSettings::resolutionHeight(), ScreenSettings::kWindowResolution);
}

}  // namespace
}  // namespace outbreak
