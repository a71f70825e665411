#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// How far an enemy sees and searches, and how it moves; read by the enemy's decision making.
class EnemyBrain : public Component {
 public:
  float SightDistance = 30;
  float InvestigationCheckDistance = 10;  // how close it must get to a noise to call it checked
  float SearchWalkDistance = 10;          // how far it wanders while searching
  float Speed = 2;
  bool CanRun = false;

  static void Describe(Reflect<EnemyBrain>& r);
};

}  // namespace outbreak
