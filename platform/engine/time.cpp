/*
 * Static accessors that forward to the clock of the engine that is current at the moment of the
 * call, and keep no state themselves.
 */
#include "platform/engine/time.h"

#include "platform/engine/engine.h"

namespace outbreak {

float Time::deltaTime() { return Engine::Current().time().delta; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDelta; }
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// A negative scale is stored as 0, so -2 becomes 0.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return Engine::Current().time().frame; }

}  // namespace outbreak
