/*
 * Logs a buzz first, then calls the installed handler, if there is one.
 */
#include "platform/services/vibration.h"

#include "platform/engine/log.h"

namespace outbreak {

namespace {
// Built on first use and empty until SetHandler fills it.
std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void Vibration::Vibrate() {
  Log::Write("device: vibrate");
  if (Handler()) Handler()();
}

void Vibration::SetHandler(std::function<void()> handler) { Handler() = std::move(handler); }

}  // namespace outbreak
