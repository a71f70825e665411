/*
 * Lets the player change camera speed and vertical inversion, with LookSettings as the live value
 * and Prefs as the lasting copy. A press updates LookSettings first and then stores the result;
 * opening the row goes the other way, from Prefs to LookSettings to the screen.
 */
#include "frontend/look_controls.h"

#include <string>

#include "platform/services/look_settings.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr int kOn = 3, kOff = 0;
}  // namespace

void LookControls::ApplyStored() {
  const ProfileStore& store = Prefs::Store();
  if (store.HasInt(keys::LookSpeed)) LookSettings::SetSpeedPercent(Prefs::GetInt(keys::LookSpeed));
  // Only 3 reads as on; another stored value means off.
  if (store.HasInt(keys::InvertLook)) LookSettings::SetInvertY(Prefs::GetInt(keys::InvertLook) == kOn);
}

void LookControls::OnEnable() {
  ApplyStored();
  Show();
}

void LookControls::Show() {
  if (speedText) speedText->text = std::to_string(LookSettings::speedPercent()) + "%";
  // Set without notifying, so that this refresh is not taken for a change by the player.
  if (invertToggle) invertToggle->SetIsOnWithoutNotify(LookSettings::invertY());
}

void LookControls::Change(int by) {
  LookSettings::SetSpeedPercent(LookSettings::speedPercent() + by);
  // Reads the speed back instead of storing the sum, so the profile gets what LookSettings
  // actually holds.
  Prefs::SetInt(keys::LookSpeed, LookSettings::speedPercent());
  Show();
}

void LookControls::Faster() { Change(step); }
void LookControls::Slower() { Change(-step); }

void LookControls::Set_InvertLook() {
  const bool on = invertToggle && invertToggle->isOn();
  LookSettings::SetInvertY(on);
  Prefs::SetInt(keys::InvertLook, on ? kOn : kOff);
}

void LookControls::Describe(Reflect<LookControls>& r) {
  r.field("speedText", &LookControls::speedText);
  r.field("invertToggle", &LookControls::invertToggle);
  r.field("step", &LookControls::step);
  r.call("Faster", &LookControls::Faster);
  r.call("Slower", &LookControls::Slower);
  r.call("Set_InvertLook", &LookControls::Set_InvertLook);
}

OUTBREAK_COMPONENT(LookControls)

}  // namespace outbreak
