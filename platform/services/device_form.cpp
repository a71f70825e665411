/*
 * Keeps the process-wide device form, which is Headless until UseForm changes it.
 */
#include "platform/services/device_form.h"

namespace outbreak {

namespace {
DeviceForm g_form = DeviceForm::Headless;
}  // namespace

void DeviceServices::UseForm(DeviceForm form) { g_form = form; }
DeviceForm DeviceServices::form() { return g_form; }

}  // namespace outbreak
