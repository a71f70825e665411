#pragma once
// A short buzz of the device, the game's way of saying "not like that". A desktop has no motor:
// the window client installs a handler that shakes the picture instead. Every buzz is also the
// log line "device: vibrate", which is all a headless run does.
#include <functional>

namespace outbreak {

class Vibration {
 public:
  static void Vibrate();
  // The client's stand-in for the motor; an empty handler removes it.
  static void SetHandler(std::function<void()> handler);
};

}  // namespace outbreak
