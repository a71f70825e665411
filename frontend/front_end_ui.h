#pragma once
// Small steps every front-end screen takes: showing or hiding a panel that scene data may have
// left out, and the button click.
#include "platform/audio/audio_source.h"
#include "platform/engine/scene_object.h"

namespace outbreak::front_end {

inline void Show(const Ref<SceneObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

inline void Click(const Ref<AudioSource>& buttonAudioSource) {
  if (buttonAudioSource) buttonAudioSource->Play();
}

}  // namespace outbreak::front_end
