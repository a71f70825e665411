#include "platform/effects/easing.h"

namespace outbreak {

namespace {
// The usual overshoot of a back curve: about 10 % past the end.
constexpr float kBack = 1.70158f;
}  // namespace

float Ease(EaseType type, float t) {
  switch (type) {
    case EaseType::linear:
      return t;
    case EaseType::easeInOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
    case EaseType::easeOutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case EaseType::easeOutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
  }
  return t;
}

}  // namespace outbreak
