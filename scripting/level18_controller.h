#pragma once
// Level 17's boxes, hidden one by one as scene events pick them up and drop them.
#include <vector>
#include "platform/engine/engine.h"

namespace outbreak {

class level18Controller : public Component {
 public:
  static level18Controller* instance;  // published when enabled

  std::vector<Ref<SceneObject>> PickBoxes, DropBoxes;

  void OnEnable() override { instance = this; }
  void OnRemove() override;
  // Hide the box being picked up / the box being dropped, then count it delivered.
  void PickboxesFunction();
  void DropboxesFunction();

  int counter() const { return counter_; }

  static void Describe(Reflect<level18Controller>& r);
  static void ResetClassState() { instance = nullptr; }

 private:
  int counter_ = 0;
};

}  // namespace outbreak
