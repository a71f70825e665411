#pragma once
// Counts down the objects a level is about; the level is won once one or none is left.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class ObjectCounter : public Component {
 public:
  static ObjectCounter* instence;

  std::vector<Ref<SceneObject>> Object;

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

  // One counted object is gone. Every decrease from the one that leaves 1 on wins the level
  // again.
  void OnDecrease();
  int left() const { return TotalObject; }

  static void Describe(Reflect<ObjectCounter>& r);
  static void ResetClassState() { instence = nullptr; }

 private:
  int TotalObject = 0;
};

}  // namespace outbreak
