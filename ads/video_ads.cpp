/*
 * Shows the video network's ads and turns a watched one into a reward. A request for the speed-up
 * enters the rewarded chain at one of its links and moves down while the rewarded placement is not
 * ready, ending at the interstitial. The link that shows the ad also picks the static handler for
 * its result. A finished ad grants the speed-up through UpgradeSpeedUp, or adds cash for
 * RewardedVideoForFreeCash, which stands outside the chain.
 */
#include "ads/video_ads.h"

#include <cstdint>
#include <limits>

#include "ads/upgrade_speed_up.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

Ref<VideoAds> VideoAds::instance;

namespace {

void LogResult(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      Log::Write("The ad failed to be shown.");
      break;
    case ShowResult::Skipped:
      Log::Write("The ad was skipped before reaching the end.");
      break;
    case ShowResult::Finished:
      Log::Write("The ad was successfully shown.");
      break;
  }
}

}  // namespace

void VideoAds::OnStart() {
  if (instance)
    engine().Remove(object());
  else
    instance = Ref<VideoAds>(this);
  VideoAdNetwork::Instance().Initialize(androidID);
  engine().SurviveSceneLoads(object());
}

// ---- the rewarded chain ------------------------------------------------------------------

void VideoAds::ShowRewardedAdForCharacterSelection() {
  // The three rewarded links ask for the same placement and differ only in the handler they pass.
  // When it is not ready here, the next two links normally find the same, and the call runs
  // through to ShowadsifNotRewarded.
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  if (network.IsReady(RewardedPlacementId))
    network.Show(RewardedPlacementId, &VideoAds::HandleShowResultForCharacterSlection);
  else
    ShowRewardedAdForMainMenu();
}

void VideoAds::ShowRewardedAdForMainMenu() {
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  if (network.IsReady(RewardedPlacementId))
    network.Show(RewardedPlacementId, &VideoAds::HandleShowResultForMainMenu);
  else
    RewardedVideoForShopScene();
}

void VideoAds::RewardedVideoForShopScene() {
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  if (network.IsReady(RewardedPlacementId))
    network.Show(RewardedPlacementId, &VideoAds::HandleShowResultForShopScene);
  else
    ShowadsifNotRewarded();
}

void VideoAds::ShowadsifNotRewarded() {
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  // The end of the chain: with neither placement ready, the request stops here with no ad and no
  // speed-up.
  if (!network.IsReady(placementId)) return;
  network.Show(placementId);
  // The interstitial earns the speed-up whatever the player does with it.
  UpgradeSpeedUp::Grant();
}

// Has no fallback, so an interstitial never pays cash; when the placement is not ready the call
// does nothing.
void VideoAds::RewardedVideoForFreeCash() {
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  if (network.IsReady(RewardedPlacementId))
    network.Show(RewardedPlacementId, &VideoAds::HandleShowResultForFreeCash);
}

void VideoAds::ShowIntertitial() {
  VideoAdNetwork::Instance().Show(placementId);
}

// ---- results -----------------------------------------------------------------------------

void VideoAds::HandleShowResultForCharacterSlection(ShowResult result) {
  LogResult(result);
  if (result == ShowResult::Finished) UpgradeSpeedUp::Grant();
}

void VideoAds::HandleShowResultForMainMenu(ShowResult result) {
  LogResult(result);
  if (result == ShowResult::Finished) UpgradeSpeedUp::Grant();
}

void VideoAds::HandleShowResultForShopScene(ShowResult result) {
  // A failed or skipped ad leaves before the log line, whereas the two handlers above log every
  // result.
  if (result != ShowResult::Finished) return;
  LogResult(result);
  UpgradeSpeedUp::Grant();
}

void VideoAds::HandleShowResultForFreeCash(ShowResult result) {
  if (result != ShowResult::Finished) return;
  LogResult(result);
  // Paid only for a finished ad: with kFreeCash at 200, a balance of 500 becomes 700.
  Prefs::AddInt(keys::Cash, kFreeCash);
}

void VideoAds::Describe(Reflect<VideoAds>& r) {
  r.about("The facade over the video network: its interstitial placement, and the rewarded "
          "placement that pays free cash or speeds up the gun-upgrade countdown");
  r.field("androidID", &VideoAds::androidID, "the video network's game id, used to initialise it");
  r.field("iOSID", &VideoAds::iOSID, "the game id for the other mobile platform (not used)");
  r.field("RewardedPlacementId", &VideoAds::RewardedPlacementId, "the rewarded placement");
  r.call("ShowRewardedAdForCharacterSelection", &VideoAds::ShowRewardedAdForCharacterSelection);
  r.call("ShowRewardedAdForMainMenu", &VideoAds::ShowRewardedAdForMainMenu);
  r.call("RewardedVideoForShopScene", &VideoAds::RewardedVideoForShopScene);
  r.call("ShowadsifNotRewarded", &VideoAds::ShowadsifNotRewarded);
  r.call("RewardedVideoForFreeCash", &VideoAds::RewardedVideoForFreeCash);
  r.call("ShowIntertitial", &VideoAds::ShowIntertitial);
}

OUTBREAK_COMPONENT(VideoAds)

}  // namespace outbreak
