/*
 * Asks the live interface list on the desktop form and otherwise returns one flag, which a reset
 * registered during static initialisation sets back.
 */
#include "platform/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/engine/reflect.h"
#include "platform/services/device_form.h"

namespace outbreak {

namespace {

bool g_headlessReachable = true;
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&Reachability::ResetClassState), true);

// A failed query counts as offline. An interface may carry no address, so ifa_addr is tested for
// null; the first match ends the loop.
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
         !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

}  // namespace

bool Reachability::IsReachable() {
  return DeviceServices::desktop() ? AnyInterfaceUp() : g_headlessReachable;
}

void Reachability::SetHeadlessReachable(bool reachable) { g_headlessReachable = reachable; }
void Reachability::ResetClassState() { g_headlessReachable = true; }

}  // namespace outbreak
