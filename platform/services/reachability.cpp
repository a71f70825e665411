/*
 * Answers whether a network can be reached: a scripted answer wins, then the desktop form asks the
 * interfaces, and the headless form says yes.
 */
#include "platform/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "platform/engine/reflect.h"
#include "platform/services/device_form.h"

namespace outbreak {

namespace {

// Empty means no script has spoken, which differs from a scripted false.
std::optional<bool> g_scripted;
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&Reachability::ResetClassState), true);

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // An interface without an address has a null ifa_addr and does not count. The walk uses its own
  // pointer because freeifaddrs needs the head of the list.
  for (ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
         !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

}  // namespace

bool Reachability::IsReachable() {
  if (g_scripted) return *g_scripted;
  return DeviceServices::desktop() ? AnyInterfaceUp() : true;
}

void Reachability::SetScripted(bool reachable) { g_scripted = reachable; }
void Reachability::ResetClassState() { g_scripted.reset(); }

}  // namespace outbreak
