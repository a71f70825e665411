#pragma once
// Whether the device can reach a network. The desktop form looks for any network interface
// other than the loopback that is up; the headless form is always reachable. A scenario script
// decides in either form (`reachability on|off`) to play the offline cases, until the next
// launch.
namespace outbreak {

class Reachability {
 public:
  static bool IsReachable();
  static void SetScripted(bool reachable);
  static void ResetClassState();
};

}  // namespace outbreak
