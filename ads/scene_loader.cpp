#include "ads/scene_loader.h"

#include "ads/interstitial_rule.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

constexpr const char* kFrontEndScene = "Menus";
constexpr int kLevelsBeforeInterstitials = 2;

}  // namespace

void SceneLoader::LoadScene(const std::string& name) {
  if (loading()) return;
  if (name != kFrontEndScene && Prefs::GetInt(keys::myCurrentlevel) >= kLevelsBeforeInterstitials)
    AskForInterstitial();
  if (loadingScreen) loadingScreen->SetActive(true);
  ShowProgress(0);
  load_ = engine().LoadSceneAsync(name);
  StartSequence(Loading(load_));
}

Sequence SceneLoader::Loading(std::shared_ptr<AsyncOperation> load) {
  while (!load->isDone && !load->failed) {
    ShowProgress(load->progress);
    co_await NextFrame();
  }
  // Still here: the load failed and the old scene stays, or this loader came along into the new
  // scene. Either way the player must not be left behind a loading screen.
  if (load->failed) Log::Write("SceneLoader: scene \"" + load->scene + "\" could not be loaded");
  if (loadingScreen) loadingScreen->SetActive(false);
}

void SceneLoader::ShowProgress(float progress) {
  if (progressBar) progressBar->fillAmount = progress;
}

void SceneLoader::Describe(Reflect<SceneLoader>& r) {
  r.about("A scene change by name behind a loading screen of its own, with a bar that fills as "
          "the scene loads");
  r.field("loadingScreen", &SceneLoader::loadingScreen, "shown while a scene loads");
  r.field("progressBar", &SceneLoader::progressBar, "fills as the scene loads");
  r.call("LoadScene", &SceneLoader::LoadScene);
}

OUTBREAK_COMPONENT(SceneLoader)

}  // namespace outbreak
