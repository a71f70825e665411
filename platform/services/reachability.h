#pragma once
// Whether the device can reach a network. The desktop form looks for any network interface
// other than the loopback that is up; the headless form answers a setting, reachable at every
// launch, that scenario scripts flip (`reachability on|off`) to play the offline cases.
namespace outbreak {

class Reachability {
 public:
  static bool IsReachable();
  static void SetHeadlessReachable(bool reachable);
  static void ResetClassState();
};

}  // namespace outbreak
