/*
 * Simulates an ad network as a small state machine for each full-screen format, plus two maps of
 * banners by name. Request, Show and SetReadiness change a format's loaded and requested flags,
 * and delays run as callbacks posted to SdkEvents, which come back into Load and Closed. Results
 * go out through Raise, which posts them, and Deliver, which calls the matching handlers whose
 * owners are alive. Initialize must come first: until then requests, shows and banners end in a
 * failure event. One showing_ flag is shared by both full-screen formats, so an ad of one blocks
 * the other.
 */
#include "platform/services/banner_ad_network.h"

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"
#include "platform/services/sdk_events.h"

namespace outbreak {

namespace {

const char* Article(AdFormat format) {
  return format == AdFormat::RewardedVideo ? "a rewarded video" : "an interstitial";
}

// The comma expression exists to run the registration during static initialisation; the bool
// itself carries no information.
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&BannerAdNetwork::ResetClassState), true);

}  // namespace

const char* AdEvent::name() const {
  switch (type) {
    case AdEventType::Loaded:
      return "Loaded";
    case AdEventType::FailedToLoad:
      return "FailedToLoad";
    case AdEventType::Opened:
      return "Opened";
    case AdEventType::Rewarded:
      return "Rewarded";
    case AdEventType::Closed:
      return "Closed";
    case AdEventType::FailedToShow:
      return "FailedToShow";
  }
  return "?";
}

BannerAdNetwork::BannerAdNetwork() {
  Reset(AdSettings::Current().bannerNetwork);
}

BannerAdNetwork& BannerAdNetwork::Instance() {
  static BannerAdNetwork network;
  return network;
}

void BannerAdNetwork::ResetClassState() {
  Instance().Reset(AdSettings::Current().bannerNetwork);
}

// The slots take copies of the placement settings, so SetReadiness and SetOutcome change this
// launch's copies and the next reset starts from AdSettings again. Assigning a new FullScreen also
// clears its flags, generation and unit.
void BannerAdNetwork::Reset(const BannerNetworkSettings& settings) {
  handlers_.clear();
  initialized_ = false;
  properties_ = {};
  adSeconds_ = settings.adSeconds;
  interstitial_ = FullScreen{settings.interstitial};
  rewardedVideo_ = FullScreen{settings.rewardedVideo};
  showing_ = false;
  banners_.clear();
  nativeBanners_.clear();
}

AdProperties BannerAdNetwork::DefaultProperties() {
  AdProperties properties;
  properties.testDevices = AdSettings::Current().bannerNetwork.testDevices;
  return properties;
}

// Null for the two banner formats. Request, PostLoad, Load, Show and Closed use the result without
// a test, so they must be given full-screen formats only.
BannerAdNetwork::FullScreen* BannerAdNetwork::Slot(AdFormat format) {
  return format == AdFormat::Interstitial    ? &interstitial_
         : format == AdFormat::RewardedVideo ? &rewardedVideo_
                                             : nullptr;
}

const BannerAdNetwork::FullScreen* BannerAdNetwork::Slot(AdFormat format) const {
  return const_cast<BannerAdNetwork*>(this)->Slot(format);
}

std::string BannerAdNetwork::requestedUnit(AdFormat format) const {
  const FullScreen* slot = Slot(format);
  return slot ? slot->unitId : std::string();
}

// ---- events ------------------------------------------------------------------------------

void BannerAdNetwork::AddEventHandler(AdFormat format, std::shared_ptr<Anchor> owner,
                                      AdEventHandler handler) {
  // A null owner or an empty handler is ignored without an event or a log line.
  if (!owner || !handler) return;
  // Owners that went without saying so are dropped here too, so the list never outgrows the
  // owners alive.
  std::erase_if(handlers_, [](const Handler& h) {
    std::shared_ptr<Anchor> o = h.owner.lock();
    return !o || !o->alive;
  });
  handlers_.push_back({format, owner, std::move(handler)});
}

void BannerAdNetwork::RemoveEventHandlers(const Anchor& owner) {
  std::erase_if(handlers_, [&owner](const Handler& h) {
    std::shared_ptr<Anchor> o = h.owner.lock();
    return !o || o.get() == &owner;
  });
}

void BannerAdNetwork::Raise(AdFormat format, AdEventType type, std::string message) {
  AdEvent event{format, type, std::move(message)};
  // Posted even with no delay, so a handler does not run inside the call that caused the event.
  // The event is captured by value because the local is gone by then.
  SdkEvents::Post(0, [this, event] { Deliver(event); });
}

void BannerAdNetwork::Deliver(const AdEvent& event) {
  // A handler may add handlers or remove its owner; it is called from a copy of the list.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& h : handlers) {
    if (h.format != event.format) continue;
    // Tested right before the call, since an earlier handler in this loop may have ended the
    // owner. The locked pointer also keeps the Anchor in existence while the handler runs.
    std::shared_ptr<Anchor> owner = h.owner.lock();
    if (owner && owner->alive) h.handle(event);
  }
  std::erase_if(handlers_, [](const Handler& h) {
    std::shared_ptr<Anchor> owner = h.owner.lock();
    return !owner || !owner->alive;
  });
}

// ---- start-up ----------------------------------------------------------------------------

void BannerAdNetwork::Initialize(AdProperties properties) {
  // Stored before the early return, so a repeated call still updates the properties.
  properties_ = std::move(properties);
  if (initialized_) return;
  initialized_ = true;
  Log::Write("ads: banner network initialised");
  for (FullScreen* slot : {&interstitial_, &rewardedVideo_})
    if (slot->settings.ready.kind == Readiness::Kind::Always) slot->loaded = true;
}

// ---- interstitials and rewarded videos ---------------------------------------------------

void BannerAdNetwork::Request(AdFormat format, std::string unitId) {
  FullScreen& slot = *Slot(format);
  slot.unitId = std::move(unitId);
  Log::Write(std::string("ads: banner network requests ") + Article(format));
  if (!initialized_)
    return Raise(format, AdEventType::FailedToLoad, "the network is not initialised");
  // The unit id above is already replaced, but a request that is loading keeps its original due
  // time.
  if (slot.loaded || slot.requested) return;
  switch (slot.settings.ready.kind) {
    case Readiness::Kind::Never:
      return Raise(format, AdEventType::FailedToLoad, "no ad to show");
    case Readiness::Kind::Always:
      // Not loaded while always ready: the last one is still on screen, and the next loads as
      // it closes.
      slot.requested = true;
      return;
    case Readiness::Kind::After:
      slot.requested = true;
      return PostLoad(format, slot.settings.ready.seconds);
  }
}

// Each new load takes a new generation, which voids those posted before it. For example, a request
// posts a load under generation 1; SetReadiness raises it to 2 and its own PostLoad to 3, so the
// first load finds 3 instead of 1 and does nothing.
void BannerAdNetwork::PostLoad(AdFormat format, double seconds) {
  const uint64_t generation = ++Slot(format)->generation;
  SdkEvents::Post(seconds, [this, format, generation] {
    if (Slot(format)->generation == generation) Load(format);
  });
}

void BannerAdNetwork::Load(AdFormat format) {
  FullScreen& slot = *Slot(format);
  slot.loaded = true;
  // With no request waiting, the ad becomes loaded silently; this is the reload of an always-ready
  // format.
  if (!slot.requested) return;
  slot.requested = false;
  Raise(format, AdEventType::Loaded, "ready to show");
}

void BannerAdNetwork::Show(AdFormat format) {
  FullScreen& slot = *Slot(format);
  if (!initialized_)
    return Raise(format, AdEventType::FailedToShow, "the network is not initialised");
  if (showing_) return Raise(format, AdEventType::FailedToShow, "another ad is on screen");
  if (!slot.loaded) return Raise(format, AdEventType::FailedToShow, "nothing is loaded");
  // The ad is used up as soon as it is shown, so a second Show needs another load, even when this
  // one fails to play.
  slot.loaded = false;
  showing_ = true;
  Log::Write(std::string("ads: banner network shows ") + Article(format));
  // Copied now, so a SetOutcome during the ad applies to the next one shown.
  const AdOutcome outcome = slot.settings.outcome;
  if (outcome == AdOutcome::Fail)
    return SdkEvents::Post(0, [this, format] { Closed(format, AdOutcome::Fail); });
  Raise(format, AdEventType::Opened, "on screen");
  SdkEvents::Post(adSeconds_, [this, format, outcome] { Closed(format, outcome); });
}

void BannerAdNetwork::Closed(AdFormat format, AdOutcome outcome) {
  // Cleared before the events are raised, so a handler that reacts to them can show another ad.
  showing_ = false;
  if (outcome == AdOutcome::Fail) {
    Raise(format, AdEventType::FailedToShow, "the ad did not play");
  } else {
    if (outcome == AdOutcome::Finish && format == AdFormat::RewardedVideo)
      Raise(format, AdEventType::Rewarded, "reward earned");
    Raise(format, AdEventType::Closed,
          outcome == AdOutcome::Skip ? "left before the end" : "closed");
  }
  // Reads the readiness as it is now, not as it was when the ad was shown. It comes after the
  // events above, so Closed is raised before the Loaded of a request that was waiting.
  if (Slot(format)->settings.ready.kind == Readiness::Kind::Always) Load(format);
}

bool BannerAdNetwork::SetReadiness(AdFormat format, Readiness readiness) {
  FullScreen* slot = Slot(format);
  if (!slot) return false;
  slot->settings.ready = readiness;
  // Voids a load still pending under the old readiness, whichever kind the new one is.
  ++slot->generation;
  switch (readiness.kind) {
    case Readiness::Kind::Always:
      // Before initialisation the new readiness is just stored, and Initialize marks the format
      // loaded.
      if (initialized_) Load(format);
      break;
    case Readiness::Kind::Never:
      slot->loaded = false;
      // A request that was waiting can no longer be met, so it is answered with a failure instead
      // of being left open.
      if (slot->requested) {
        slot->requested = false;
        Raise(format, AdEventType::FailedToLoad, "no ad to show");
      }
      break;
    case Readiness::Kind::After:
      slot->loaded = false;
      // The full new delay counts from now; time already waited is not deducted.
      if (slot->requested) PostLoad(format, readiness.seconds);
      break;
  }
  return true;
}

bool BannerAdNetwork::SetOutcome(AdFormat format, AdOutcome outcome) {
  FullScreen* slot = Slot(format);
  if (!slot) return false;
  slot->settings.outcome = outcome;
  return true;
}

// ---- banners -----------------------------------------------------------------------------

void BannerAdNetwork::ShowBanner(std::string unitId, BannerSize size, BannerPosition position,
                                 int margin, std::string name) {
  ShowBanner(Banner{std::move(name), std::move(unitId), false, size, 0, 0, position, margin});
}

void BannerAdNetwork::ShowNativeBanner(std::string unitId, int width, int height,
                                       BannerPosition position, int margin, std::string name) {
  ShowBanner(Banner{std::move(name), std::move(unitId), true, BannerSize::Custom, width, height,
                    position, margin});
}

void BannerAdNetwork::ShowBanner(Banner banner) {
  const AdFormat format = banner.native ? AdFormat::NativeBanner : AdFormat::Banner;
  if (!initialized_)
    return Raise(format, AdEventType::FailedToLoad, "the network is not initialised");
  Log::Write(std::string("ads: banner network shows ") +
             (banner.native ? "native banner" : "banner") + " \"" + banner.name + "\"");
  // Copied first because the banner is moved into the map, while its name is still needed as the
  // key and as the message of the event.
  std::string name = banner.name;
  (banner.native ? nativeBanners_ : banners_)[name] = std::move(banner);
  Raise(format, AdEventType::Loaded, std::move(name));
}

void BannerAdNetwork::RemoveBanner(std::string_view name) {
  if (auto it = banners_.find(name); it != banners_.end()) {
    // Logged before the erase, which destroys the key that it->first refers to.
    Log::Write("ads: banner network removes banner \"" + it->first + "\"");
    banners_.erase(it);
  }
}

void BannerAdNetwork::RemoveNativeBanner(std::string_view name) {
  if (auto it = nativeBanners_.find(name); it != nativeBanners_.end()) {
    Log::Write("ads: banner network removes native banner \"" + it->first + "\"");
    nativeBanners_.erase(it);
  }
}

// The pointer stays valid while other banners come and go, as map entries do not move. It dangles
// once this banner is removed or the network is reset.
const Banner* BannerAdNetwork::FindBanner(std::string_view name) const {
  auto it = banners_.find(name);
  return it == banners_.end() ? nullptr : &it->second;
}

const Banner* BannerAdNetwork::FindNativeBanner(std::string_view name) const {
  auto it = nativeBanners_.find(name);
  return it == nativeBanners_.end() ? nullptr : &it->second;
}

}  // namespace outbreak
