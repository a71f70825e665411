#pragma once
// The upgrade countdown hands the finished upgrade to the weapon screen, which lives in the
// front end above it. It reaches the screen's shared instance by the screen's class name and
// calls its registered operations by name, as delayed calls and messages do.
#include <string_view>

#include "platform/engine/value.h"

namespace outbreak {

// Calls `call` on the weapon screen's instance; false (and a log line when the screen exists but
// refuses the call) when there is none.
bool CallWeaponScreen(std::string_view call, const Value& arg = {});

}  // namespace outbreak
