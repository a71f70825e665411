#pragma once
// The banner network, simulated: banners and native banners shown by name, and interstitials and
// rewarded videos that load some time after they are requested and are then shown once each.
// What it does is told through event handlers, one per ad format, called on the main thread
// (sdk_events.h); a handler belongs to an owner and is dropped once its owner is gone.
//
// Its settings (ad_settings.h) say how long a requested ad takes to load, whether it loads at all,
// and what the player does with it. An interstitial or rewarded video that is always ready is
// loaded from start-up on and again as soon as the last one closes; one that is ready after some
// seconds loads that long after a request; one that is never ready fails every request.
//
// Events, by format:
//   Loaded        a requested ad has loaded (banners: a banner is up)
//   FailedToLoad  a request found no ad, or the network was not initialised
//   Opened        an interstitial or rewarded video is on screen
//   Rewarded      a rewarded video was watched to the end (before its Closed)
//   Closed        the player left the ad
//   FailedToShow  nothing was loaded, another ad was on screen, or the ad did not play
// Only a request's own load raises Loaded: the reload of an always-ready ad is silent.
//
// What it does is also one line of the engine log each, which scenario scripts match:
//   ads: banner network initialised
//   ads: banner network requests an interstitial | a rewarded video
//   ads: banner network shows an interstitial | a rewarded video
//   ads: banner network shows banner "NAME" | native banner "NAME"
//   ads: banner network removes banner "NAME" | native banner "NAME"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/services/ad_settings.h"

namespace outbreak {

enum class AdFormat { Banner, Interstitial, RewardedVideo, NativeBanner };
enum class AdEventType { Loaded, FailedToLoad, Opened, Rewarded, Closed, FailedToShow };

struct AdEvent {
  AdFormat format;
  AdEventType type;
  std::string message;
  const char* name() const;
};

using AdEventHandler = std::function<void(const AdEvent&)>;

// What the network is initialised with: the application's id and the devices that only ever get
// test ads, both configuration.
struct AdProperties {
  std::string appId;
  std::vector<std::string> testDevices;
};

enum class BannerSize { Smart, Custom };
enum class BannerPosition { TopLeft, Top, TopRight, Center, BottomLeft, Bottom, BottomRight };

struct Banner {
  std::string name;
  std::string unitId;
  bool native = false;
  BannerSize size = BannerSize::Smart;
  int width = 0, height = 0;  // Custom only
  BannerPosition position = BannerPosition::TopLeft;
  int margin = 0;
};

class BannerAdNetwork {
 public:
  // The network's one instance; every launch starts it afresh from AdSettings::Current().
  static BannerAdNetwork& Instance();

  // No application id, and the settings' test devices.
  static AdProperties DefaultProperties();
  void AddEventHandler(AdFormat format, std::shared_ptr<Anchor> owner, AdEventHandler handler);
  // Every handler of an owner, dropped as the owner goes: an owner made in every scene would
  // otherwise leave its handlers behind for the rest of the launch.
  void RemoveEventHandlers(const Anchor& owner);
  size_t eventHandlerCount() const { return handlers_.size(); }
  // Again after the first time changes nothing but the properties.
  void Initialize(AdProperties properties);
  bool initialized() const { return initialized_; }
  const AdProperties& properties() const { return properties_; }

  // Interstitials and rewarded videos (the two full-screen formats). A request while one is
  // loaded or loading changes nothing.
  void RequestInterstitial(std::string unitId) {
    Request(AdFormat::Interstitial, std::move(unitId));
  }
  bool IsInterstitialLoaded() const { return interstitial_.loaded; }
  void ShowInterstitial() { Show(AdFormat::Interstitial); }
  void RequestRewardedVideo(std::string unitId) {
    Request(AdFormat::RewardedVideo, std::move(unitId));
  }
  bool IsRewardedVideoLoaded() const { return rewardedVideo_.loaded; }
  void ShowRewardedVideo() { Show(AdFormat::RewardedVideo); }
  bool showing() const { return showing_; }
  // The ad unit of the last request of a full-screen format; empty for the banner formats.
  std::string requestedUnit(AdFormat format) const;

  // Banners by name: showing one under a name that is up replaces it.
  void ShowBanner(std::string unitId, BannerSize size, BannerPosition position, int margin,
                  std::string name);
  void ShowNativeBanner(std::string unitId, int width, int height, BannerPosition position,
                        int margin, std::string name);
  void RemoveBanner(std::string_view name);
  void RemoveNativeBanner(std::string_view name);
  const Banner* FindBanner(std::string_view name) const;
  const Banner* FindNativeBanner(std::string_view name) const;

  // The simulation's controls (the driver's `ads` command), for the two full-screen formats;
  // false for the banner formats. Making a format always ready loads one at once; a request
  // waiting for its load starts over with the new readiness.
  bool SetReadiness(AdFormat format, Readiness readiness);
  bool SetOutcome(AdFormat format, AdOutcome outcome);

  static void ResetClassState();

 private:
  struct FullScreen {
    PlacementSettings settings;
    bool loaded = false;
    bool requested = false;
    uint64_t generation = 0;  // a load posted under an older one is void
    std::string unitId;
  };

  BannerAdNetwork();
  void Reset(const BannerNetworkSettings& settings);
  FullScreen* Slot(AdFormat format);
  const FullScreen* Slot(AdFormat format) const;
  void Request(AdFormat format, std::string unitId);
  void PostLoad(AdFormat format, double seconds);
  void Load(AdFormat format);
  void Show(AdFormat format);
  void Closed(AdFormat format, AdOutcome outcome);
  void ShowBanner(Banner banner);
  void Raise(AdFormat format, AdEventType type, std::string message);
  void Deliver(const AdEvent& event);

  struct Handler {
    AdFormat format;
    std::weak_ptr<Anchor> owner;
    AdEventHandler handle;
  };
  std::vector<Handler> handlers_;
  bool initialized_ = false;
  AdProperties properties_;
  double adSeconds_ = 3;
  FullScreen interstitial_, rewardedVideo_;
  bool showing_ = false;
  std::map<std::string, Banner, std::less<>> banners_, nativeBanners_;
};

}  // namespace outbreak
