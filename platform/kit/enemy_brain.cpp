#include "platform/kit/enemy_brain.h"

namespace outbreak {

void EnemyBrain::Describe(Reflect<EnemyBrain>& r) {
  r.field("SightDistance", &EnemyBrain::SightDistance);
  r.field("InvestigationCheckDistance", &EnemyBrain::InvestigationCheckDistance);
  r.field("SearchWalkDistance", &EnemyBrain::SearchWalkDistance);
  r.field("Speed", &EnemyBrain::Speed);
  r.field("CanRun", &EnemyBrain::CanRun);
}

OUTBREAK_COMPONENT(EnemyBrain)

}  // namespace outbreak
