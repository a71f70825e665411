#pragma once
// How the two simulated ad networks behave: when their ads are there to show, what the player
// does with an ad that plays, and how long one plays. The program reads them from a settings file
// before the first launch; every launch starts its networks from them, and the headless driver's
// `ads` command changes them for the launch it drives.
//
// The file (assets/config/ads.json, or the one named by `outbreak --ads FILE`); every key may be
// left out, and then keeps the value shown:
//   {
//     "bannerNetwork": {
//       "testDevices": [],
//       "adSeconds": 3,
//       "interstitial":  {"ready": 2, "outcome": "finish"},
//       "rewardedVideo": {"ready": 2, "outcome": "finish"}
//     },
//     "videoNetwork": {
//       "defaultPlacement": "video",
//       "adSeconds": 3,
//       "placements": {
//         "video":         {"ready": 1, "outcome": "finish"},
//         "rewardedVideo": {"ready": 1, "outcome": "finish"}
//       }
//     }
//   }
// "ready" is true (always ready), false (never ready) or a number of seconds: for the banner
// network, how long a requested ad takes to load; for the video network, how long a placement
// takes to be ready after start-up and after each ad it shows. "outcome" is "finish", "skip" or
// "fail". Times are real seconds, from 0 to 86400; the game's pause does not stop them.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace outbreak {

struct Readiness {
  enum class Kind { Always, Never, After };
  Kind kind = Kind::Always;
  double seconds = 0;  // After only

  static Readiness Always() { return {Kind::Always, 0}; }
  static Readiness Never() { return {Kind::Never, 0}; }
  static Readiness After(double seconds) { return {Kind::After, seconds}; }
};

// What the player does with an ad that starts to play.
enum class AdOutcome { Finish, Skip, Fail };

struct PlacementSettings {
  Readiness ready = Readiness::After(2);
  AdOutcome outcome = AdOutcome::Finish;
};

struct BannerNetworkSettings {
  // Devices that only ever get test ads; configuration, none by default.
  std::vector<std::string> testDevices;
  double adSeconds = 3;
  PlacementSettings interstitial;
  PlacementSettings rewardedVideo;
};

struct VideoNetworkSettings {
  std::string defaultPlacement = "video";
  double adSeconds = 3;
  std::map<std::string, PlacementSettings, std::less<>> placements = {
      {"video", {Readiness::After(1), AdOutcome::Finish}},
      {"rewardedVideo", {Readiness::After(1), AdOutcome::Finish}},
  };
};

struct AdSettings {
  BannerNetworkSettings bannerNetwork;
  VideoNetworkSettings videoNetwork;

  // The settings the next launch starts from; the built-in ones until Use is called.
  static const AdSettings& Current();
  static void Use(AdSettings settings);

  // False, with "file: /json/path: reason" in *error, for text that is not a settings file.
  static bool Parse(std::string_view text, const std::string& file, AdSettings* out,
                    std::string* error);
  static bool Load(const std::filesystem::path& file, AdSettings* out, std::string* error);
};

inline constexpr double kMaxAdSeconds = 86400;

// "finish", "skip", "fail"; false for anything else.
bool ParseAdOutcome(std::string_view text, AdOutcome* out);

}  // namespace outbreak
