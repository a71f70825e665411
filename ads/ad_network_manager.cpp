/*
 * Routes the game's requests for banners, native banners, interstitials and rewarded videos to the
 * banner network, and hands two more to VideoAds. OnCreate has to run first: it registers the four
 * event handlers, starts the network and sets network_, and until then the banner network
 * operations do nothing. An interstitial takes two steps when none is loaded: the operation
 * requests it, and the Loaded event shows it. The other three handlers only log.
 */
#include "ads/ad_network_manager.h"

#include "ads/video_ads.h"
#include "platform/engine/log.h"

namespace outbreak {

Ref<AdNetworkManager> AdNetworkManager::instance;

namespace {

// The first argument is a plain prefix, not a printf pattern: "banner" gives a line that starts
// with "banner event", then the event's name, a colon and its message.
void LogEvent(const char* format, const AdEvent& event) {
  Log::Write(std::string(format) + " event " + event.name() + ": " + event.message);
}

}  // namespace

void AdNetworkManager::OnCreate() {
  Log::Write("AdNetworkManager: starting the banner network");
  AdProperties properties = BannerAdNetwork::DefaultProperties();
  properties.appId = appID;
  network_ = &BannerAdNetwork::Instance();
  // The network calls a handler only while this facade is alive.
  network_->AddEventHandler(AdFormat::Banner, anchor(),
                            [this](const AdEvent& e) { HandleBannerEvent(e); });
  network_->AddEventHandler(AdFormat::Interstitial, anchor(),
                            [this](const AdEvent& e) { HandleInterstitialEvent(e); });
  network_->AddEventHandler(AdFormat::RewardedVideo, anchor(),
                            [this](const AdEvent& e) { HandleRewardedVideoEvent(e); });
  network_->AddEventHandler(AdFormat::NativeBanner, anchor(),
                            [this](const AdEvent& e) { HandleNativeBannerEvent(e); });
  // Comes after the handlers are added, so an event raised while the network starts already finds
  // its handler. The properties are moved from and must not be read below.
  network_->Initialize(std::move(properties));
  // The newest facade takes over without a check, unlike VideoAds::OnStart, which keeps the first.
  instance = Ref<AdNetworkManager>(this);
  engine().SurviveSceneLoads(object());
}

void AdNetworkManager::OnRemove() {
  // Done before the check on instance, so a facade that is not the current one also takes off its
  // own handlers, which capture a raw this. network_ is null if OnCreate never ran.
  if (network_) network_->RemoveEventHandlers(*anchor());
  // A second ads object that removes itself (VideoAds keeps only the first) must not take the
  // interstitials of the rest of the launch with it.
  if (instance.get() != this) return;
  // Cleared first, so the reference stays empty when the search finds no other facade. The loop
  // has no break: with several found, the last one becomes the instance.
  instance.reset();
  for (AdNetworkManager* other : engine().FindComponentsOf<AdNetworkManager>())
    instance = Ref<AdNetworkManager>(other);
}

// ---- operations --------------------------------------------------------------------------

void AdNetworkManager::ShowIntersialAd_Network() {
  if (!network_) return;
  if (network_->IsInterstitialLoaded())
    network_->ShowInterstitial();
  else
    network_->RequestInterstitial(interstitialID);  // shown by the handler once it has loaded
}

// With nothing loaded this only requests a video. HandleRewardedVideoEvent does not show it on
// arrival, so showing it takes another call.
void AdNetworkManager::ShowRewardVideo_Network() {
  if (!network_) return;
  if (network_->IsRewardedVideoLoaded())
    network_->ShowRewardedVideo();
  else
    network_->RequestRewardedVideo(videoID);
}

void AdNetworkManager::showBanner_Network() {
  if (network_)
    network_->ShowBanner(bannerID, BannerSize::Smart, BannerPosition::TopLeft, 0, "defaultBanner");
}

void AdNetworkManager::RemoveBanner_Network() {
  if (!network_) return;
  // Banners are told apart by tag, and this one must match the tag passed in showBanner_Network.
  network_->RemoveBanner("defaultBanner");
  network_->RemoveBanner("mybanner");
}

void AdNetworkManager::ShowNativeAds_Network() {
  if (network_)
    network_->ShowNativeBanner(nativeBannerID, 320, 280, BannerPosition::BottomRight, 0,
                               "defaultNativeBanner");
}

void AdNetworkManager::RemoveNativeAds_Network() {
  if (network_) network_->RemoveNativeBanner("defaultNativeBanner");
}

void AdNetworkManager::VideoAd_Intersitial() {
  if (VideoAds* video = VideoAds::instance.get()) video->ShowIntertitial();
}

// Enters the rewarded chain of VideoAds at its main menu link, so an interstitial may play instead
// when no rewarded ad is ready. Without a VideoAds instance nothing happens.
void AdNetworkManager::Video_RewardedVideo() {
  if (VideoAds* video = VideoAds::instance.get()) video->ShowRewardedAdForMainMenu();
}

// ---- events ------------------------------------------------------------------------------

void AdNetworkManager::HandleBannerEvent(const AdEvent& event) {
  LogEvent("banner", event);
}

void AdNetworkManager::HandleInterstitialEvent(const AdEvent& event) {
  // Logged for every event type, but only Loaded leads to an action; after any other event it
  // takes a new call to ShowIntersialAd_Network to request again.
  LogEvent("interstitial", event);
  // Asked for earlier and loaded now: the player sees it wherever they are by now.
  if (event.type == AdEventType::Loaded && network_) network_->ShowInterstitial();
}

void AdNetworkManager::HandleRewardedVideoEvent(const AdEvent& event) {
  LogEvent("rewarded video", event);
}

void AdNetworkManager::HandleNativeBannerEvent(const AdEvent& event) {
  LogEvent("native banner", event);
}

void AdNetworkManager::Describe(Reflect<AdNetworkManager>& r) {
  r.about("The facade over the banner network: banners, native banners, interstitials and "
          "rewarded videos, and the hand-over to the video network's facade (VideoAds)");
  r.field("appID", &AdNetworkManager::appID,
          "the banner network's application id (configuration; empty by default)");
  r.field("bannerID", &AdNetworkManager::bannerID,
          "the banner network's ad unit ids for banner, interstitial, rewarded video and native "
          "banner (configuration; empty by default)");
  r.field("interstitialID", &AdNetworkManager::interstitialID,
          "the banner network's ad unit ids for banner, interstitial, rewarded video and native "
          "banner (configuration; empty by default)");
  r.field("videoID", &AdNetworkManager::videoID,
          "the banner network's ad unit ids for banner, interstitial, rewarded video and native "
          "banner (configuration; empty by default)");
  r.field("nativeBannerID", &AdNetworkManager::nativeBannerID,
          "the banner network's ad unit ids for banner, interstitial, rewarded video and native "
          "banner (configuration; empty by default)");
  r.call("ShowIntersialAd_Network", &AdNetworkManager::ShowIntersialAd_Network);
  r.call("ShowRewardVideo_Network", &AdNetworkManager::ShowRewardVideo_Network);
  r.call("showBanner_Network", &AdNetworkManager::showBanner_Network);
  r.call("RemoveBanner_Network", &AdNetworkManager::RemoveBanner_Network);
  r.call("ShowNativeAds_Network", &AdNetworkManager::ShowNativeAds_Network);
  r.call("RemoveNativeAds_Network", &AdNetworkManager::RemoveNativeAds_Network);
  r.call("VideoAd_Intersitial", &AdNetworkManager::VideoAd_Intersitial);
  r.call("Video_RewardedVideo", &AdNetworkManager::Video_RewardedVideo);
}

OUTBREAK_COMPONENT(AdNetworkManager)

}  // namespace outbreak
