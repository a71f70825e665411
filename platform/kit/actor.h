#pragma once
#include <vector>

#include "platform/engine/reflect.h"

namespace outbreak {

// A character as the others see it: which side it fights on and whether it still counts.
class Actor : public Component {
 public:
  int Side = 0;  // characters on the same side are friends
  bool IsAlive = true;

  void OnEnable() override;
  void OnDisable() override;

  // Every enabled actor in the scene that is alive, in the order they came into play.
  static std::vector<Actor*> Living();
  // The same into a buffer the caller keeps, for every-frame users.
  static void Living(std::vector<Actor*>& out);
  static void ResetClassState();

  static void Describe(Reflect<Actor>& r);
};

}  // namespace outbreak
