#pragma once
// The drop zone of the box level: each visit after a pick-up delivers one box; the third wins the
// level.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class DropScript : public Component {
 public:
  // Boxes to deliver before the level is won.
  static constexpr int kBoxes = 3;

  std::vector<Ref<SceneObject>> DropBoxes;  // the delivered boxes, shown one per delivery

  void OnTriggerEnter(Collider& other) override;
  void complete();

  static void Describe(Reflect<DropScript>& r);
};

}  // namespace outbreak
