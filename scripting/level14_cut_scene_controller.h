#pragma once
// Level 13's scene: the first checkpoint shows when one enemy is left; the bullets point opens the
// door and lets the next zombies in.

#include "platform/engine/engine.h"

namespace outbreak {

class level14CutSceneController : public Component {
 public:
  static level14CutSceneController* instance;  // published at start

  Ref<SceneObject> FirstCheckPoint, DisableMachne, Door, Zombies;

  void OnStart() override { instance = this; }
  void OnRemove() override;
  void OnFrame() override;

  // The player reached the bullets: the door opens a few seconds later, once per level run.
  void aoog();
  void OpenDorr();
  void DisablemachineCutscene();

  static void Describe(Reflect<level14CutSceneController>& r);
  static void ResetClassState() { instance = nullptr; }

 private:
  bool firstCheckPointPending_ = true;
  bool doorPending_ = true;
};

}  // namespace outbreak
