/*
 * Plays one click sound for the three control-scheme handlers, which all forward to Click and
 * store no choice.
 */
#include "frontend/car_controls_settings.h"

namespace outbreak {

void CarControlsSettings::Click() {
  // The sound is optional: with no source assigned, a press does nothing.
  if (buttonAudioSource) buttonAudioSource->Play();
}

void CarControlsSettings::Describe(Reflect<CarControlsSettings>& r) {
  r.about("The control-scheme buttons: each only answers with the click");
  r.field("buttonAudioSource", &CarControlsSettings::buttonAudioSource, "the click sound");
  r.call("SteeringControls", &CarControlsSettings::SteeringControls);
  r.call("TiltControl", &CarControlsSettings::TiltControl);
  r.call("ButtonsControls", &CarControlsSettings::ButtonsControls);
}

OUTBREAK_COMPONENT(CarControlsSettings)

}  // namespace outbreak
