#pragma once
// Easing curves: how far along (0 at the start, 1 at the end) a tween is at a share of its time.
namespace outbreak {

enum class EaseType { linear, easeInOutCubic, easeOutBack, easeOutCubic };

// `t` runs from 0 to 1; ease-out-back overshoots past 1 before it settles, ease-out-cubic comes
// to rest on 1 ever slower, like a wheel let go.
float Ease(EaseType type, float t);

}  // namespace outbreak

#include "platform/engine/reflect.h"
OUTBREAK_ENUM(outbreak::EaseType, {"linear", 0}, {"easeInOutCubic", 1}, {"easeOutBack", 2},
               {"easeOutCubic", 3})
