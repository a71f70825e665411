#include "platform/kit/melee.h"

namespace outbreak {

void Melee::Describe(Reflect<Melee>& r) {
  r.field("Type", &Melee::Type);
  r.field("Damage", &Melee::Damage);
}

OUTBREAK_COMPONENT(Melee)

}  // namespace outbreak
