#pragma once
// Small steps that many level props and cut-scene controllers share.
#include <cstddef>
#include <vector>

#include "levelplay/game_state_manager.h"
#include "levelplay/point_arrow.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/kit/animator.h"
#include "profile/prefs_manager.h"
#include "scripting/level_wise_text.h"

namespace outbreak {

// Moves the objective arrow on to the next target and shows that target's text.
inline void AdvanceArrow() {
  if (PointArrow* arrow = PointArrow::instance) {
    arrow->updateArrowDestination();
    arrow->updatearrowText();
  }
}

inline void SetActive(const std::vector<Ref<SceneObject>>& list, size_t index, bool active) {
  if (index < list.size()) SetActive(list[index], active);
}

// The level's chime for a reached point, played on the object tagged "PointSound".
inline void PlayPointSound(Engine& engine) {
  if (SceneObject* sound = engine.FindWithTag("PointSound"))
    if (auto* source = sound->GetComponent<AudioSource>()) source->Play();
}

// A slot of a level's text list by level index (0 is the first story level).
inline void LevelSlot(int level, size_t slot, bool active) {
  if (levelWiseText* texts = levelWiseText::instence) texts->Switch(level, slot, active);
}

inline void CompleteLevel() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
}

inline int LiveEnemies(Engine& engine) {
  return static_cast<int>(engine.FindAllWithTag("Enemies").size());
}

// The animator on an object or under it, inactive parts included.
inline Animator* AnimatorOf(const Ref<SceneObject>& object) {
  return object ? object->GetComponentInChildren<Animator>(true) : nullptr;
}

inline bool IsPlayer(const SceneObject& object) {
  return object.CompareTag("Player");
}

}  // namespace outbreak
