#pragma once
// Steps through the fire and grenade hint buttons of the first levels: one button at a time,
// then all of them once the hints are done, when the dummies and their animations go.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class TestBehave : public Component {
 public:
  static TestBehave* instence;

  std::vector<Ref<SceneObject>> buttons;
  std::vector<Ref<SceneObject>> buttonDumy;
  std::vector<Ref<SceneObject>> animation;
  int FireIndexNumber = 0;

  void OnCreate() override;
  void OnRemove() override;

  void DisableButtons();
  void PressFire();
  void EnableFirButton();

  static void Describe(Reflect<TestBehave>& r);
  static void ResetClassState() { instence = nullptr; }

 private:
  void ShowOnly(size_t index);
  int counter = 0;
};

}  // namespace outbreak
