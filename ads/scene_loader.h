#pragma once
// A scene change by name behind a loading screen of its own, with a bar that fills as the scene
// loads. The game asks for an interstitial here before loading anything but the front end, once
// the player has completed two story levels.
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace outbreak {

class SceneLoader : public Component {
 public:
  Ref<SceneObject> loadingScreen;
  Ref<Image> progressBar;

  // A second load while one is under way is ignored: one tap, one scene change.
  void LoadScene(const std::string& name);
  bool loading() const { return load_ && !load_->isDone && !load_->failed; }

  static void Describe(Reflect<SceneLoader>& r);

 private:
  Sequence Loading(std::shared_ptr<AsyncOperation> load);
  void ShowProgress(float progress);

  std::shared_ptr<AsyncOperation> load_;
};

}  // namespace outbreak
