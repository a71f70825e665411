#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// The camera rig's camera and aim controls, on while this component is enabled. A rig is
// placed with it off and switched on once the rig's character is set.
class StrategyInput : public Component {};

}  // namespace outbreak
