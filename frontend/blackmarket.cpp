/*
 * Trades a started advertisement for a small amount added to one stored counter. Each button
 * passes its key and amount to GrantWithAd(), which does the checking, the paying and the refresh.
 */
#include "frontend/blackmarket.h"

#include "ads/video_ads.h"
#include "platform/services/video_ad_network.h"
#include "profile/prefs_keys.h"
#include "platform/store/prefs.h"
#include "retention/reward_timers.h"

namespace outbreak {

// Repeated each frame, so that a timer or panel shown again in the meantime is hidden again.
void Blackmarket::OnFrame() {
  HideRewardTimersAndUpgrade();
}

void Blackmarket::buyCash() {
  GrantWithAd(keys::Cash, 250);
}
void Blackmarket::buyGold() {
  GrantWithAd(keys::Gold, 5);
}
void Blackmarket::buyHealth() {
  GrantWithAd(keys::HealthQuantity, 2);
}
void Blackmarket::buyHealth2() {
  GrantWithAd(keys::HealthQuantity, 4);
}
void Blackmarket::buyBomb() {
  GrantWithAd(keys::BombQuantity, 2);
}

void Blackmarket::GrantWithAd(std::string_view key, int amount) {
  if (!VideoAdNetwork::Instance().IsReady()) return;
  if (VideoAds::instance) VideoAds::instance->ShowIntertitial();
  Prefs::AddInt(key, amount);
  // Comes after AddInt, so that the bar can pick up the new balance.
  if (topBar) topBar->Initialization();
}

void Blackmarket::Describe(Reflect<Blackmarket>& r) {
  r.about("Five small grants paid for watching an advertisement");
  r.field("topBar", &Blackmarket::topBar, "the top bar, told when the cash or gold changes");
  r.call("buyCash", &Blackmarket::buyCash);
  r.call("buyGold", &Blackmarket::buyGold);
  r.call("buyHealth", &Blackmarket::buyHealth);
  r.call("buyHealth2", &Blackmarket::buyHealth2);
  r.call("buyBomb", &Blackmarket::buyBomb);
}

OUTBREAK_COMPONENT(Blackmarket)

}  // namespace outbreak
