#pragma once
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace outbreak {

// The player's status image and the privacy-policy button beside it.
class PlayerState : public Component {
 public:
  Ref<Image> playerState;
  Ref<AudioSource> ButtonSound;

  void PrivacyPolicyBtn();

  static void Describe(Reflect<PlayerState>& r);
};

}  // namespace outbreak
