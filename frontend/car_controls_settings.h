#pragma once
// The control-scheme buttons: each only answers with the click.
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace outbreak {

class CarControlsSettings : public Component {
 public:
  Ref<AudioSource> buttonAudioSource;

  void SteeringControls() { Click(); }
  void TiltControl() { Click(); }
  void ButtonsControls() { Click(); }

  static void Describe(Reflect<CarControlsSettings>& r);

 private:
  void Click();
};

}  // namespace outbreak
