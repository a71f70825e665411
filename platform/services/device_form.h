#pragma once
// Which form the device services take in this run. Headless runs (tests, the scenario driver)
// only tell what a service would do, in one line of the engine log each; the window client
// switches to the desktop forms, which act on the machine: open a browser, look at the network
// interfaces, read the real clock.
namespace outbreak {

enum class DeviceForm { Headless, Desktop };

class DeviceServices {
 public:
  static void UseForm(DeviceForm form);
  static DeviceForm form();
  static bool desktop() { return form() == DeviceForm::Desktop; }
};

}  // namespace outbreak
