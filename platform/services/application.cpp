/*
 * Keeps one process-wide flag that Quit raises and the launch reset lowers, so that a quit in one
 * launch does not carry into the next.
 */
#include "platform/services/application.h"

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
bool g_quit = false;
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&Application::ResetClassState), true);
}  // namespace

void Application::Quit() {
  Log::Write("application: quit");
  g_quit = true;
}

bool Application::quitRequested() { return g_quit; }
void Application::ResetClassState() { g_quit = false; }

}  // namespace outbreak
