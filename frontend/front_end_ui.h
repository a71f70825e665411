#pragma once
// The button click every front-end screen plays.
#include "platform/audio/audio_source.h"
#include "platform/engine/scene_object.h"

namespace outbreak::front_end {

inline void Click(const Ref<AudioSource>& buttonAudioSource) {
  if (buttonAudioSource) buttonAudioSource->Play();
}

}  // namespace outbreak::front_end
