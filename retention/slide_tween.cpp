/*
 * Moves an object frame by frame from wherever its transform stands, writing transform and
 * rectangle together so the two stay in step.
 */
#include "retention/slide_tween.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

namespace {
constexpr float kOvershoot = 1.70158f;
}  // namespace

void SetLocalX(SceneObject& target, float x) {
  target.transform.localPosition.x = x;
  if (RectTransform* rect = target.GetComponent<RectTransform>()) rect->anchoredPosition.x = x;
}

float EaseOutBack(float t) {
  const float u = t - 1.0f;
  // At t = 0.5, u is -0.5 and the result is about 1.088, already past the target.
  return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

Sequence SlideLocalX(Ref<SceneObject> target, float toX, float seconds) {
  if (!target) co_return;
  const float fromX = target->transform.localPosition.x;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    // The object may have gone during the wait.
    if (!target) co_return;
    elapsed += Time::deltaTime();
    const float t = std::min(elapsed / seconds, 1.0f);
    SetLocalX(*target, fromX + (toX - fromX) * EaseOutBack(t));
  }
  // Also covers a duration of 0, which skips the loop.
  if (target) SetLocalX(*target, toX);
}

}  // namespace outbreak
