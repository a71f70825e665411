/*
 * Picks the network at each call; readiness is tested here because VideoAds::ShowIntertitial shows
 * without testing it.
 */
#include "ads/interstitial_rule.h"

#include "ads/ad_network_manager.h"
#include "platform/services/video_ad_network.h"

namespace outbreak {

void AskForInterstitial() {
  AdNetworkManager* ads = AdNetworkManager::instance.get();
  if (!ads) return;
  if (VideoAdNetwork::Instance().IsReady())
    ads->VideoAd_Intersitial();
  else
    ads->ShowIntersialAd_Network();
}

}  // namespace outbreak
