#include "scripting/mycheckpoint.h"

#include "levelplay/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/collider.h"
#include "profile/prefs_manager.h"
#include "scripting/level_wise_text.h"

namespace outbreak {

MYCHECKPOINT* MYCHECKPOINT::instance = nullptr;

void MYCHECKPOINT::OnStart() { instance = this; }

void MYCHECKPOINT::OnRemove() {
  if (instance == this) instance = nullptr;
}

void MYCHECKPOINT::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (SceneObject* sound = engine().FindWithTag("PointSound"))
    if (auto* source = sound->GetComponent<AudioSource>()) source->Play();
  if (ActivateEnemies) ActivateEnemies->SetActive(true);
  object().SetActive(false);

  // The beats of the levels that have one. The direction arrow's re-aim (PointArrow's
  // updateArrowDestination and updatearrowText) belongs to levels 1, 3, 4, 5, 8 and 12, and the
  // level-7 cut-scene camera (level7cutscene's enableDisablecam) to level 6; they join here with
  // their components.
  levelWiseText* texts = levelWiseText::instence;
  switch (PrefsManager::GetCurrentSelectedLevel()) {
    case 4:
      if (texts) texts->Level5StartFunction();
      break;
    case 6:
      if (LevelManager* level = LevelManager::instance) {
        level->InstenceSpawnCompanion = true;
        level->spawnCompanion();
      }
      break;
    case 8:
      if (texts) texts->level9startFunction();
      break;
    default:
      break;
  }
}

void MYCHECKPOINT::Describe(Reflect<MYCHECKPOINT>& r) {
  r.field("ActivateEnemies", &MYCHECKPOINT::ActivateEnemies);
}

OUTBREAK_COMPONENT(MYCHECKPOINT)

}  // namespace outbreak
