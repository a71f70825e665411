/*
 * Reacts to the player's entry by playing the point sound, switching on the enemies and switching
 * itself off, then runs the extra beat of the selected level. The beats go through the shared
 * instances of the text, level and cutscene classes, and each is skipped when its instance is
 * absent.
 */
#include "scripting/mycheckpoint.h"

#include "levelplay/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/collider.h"
#include "profile/prefs_manager.h"
#include "scripting/scene_beats.h"
#include "scripting/level7cutscene.h"
#include "scripting/level_wise_text.h"

namespace outbreak {

MYCHECKPOINT* MYCHECKPOINT::instance = nullptr;

void MYCHECKPOINT::OnStart() { instance = this; }

void MYCHECKPOINT::OnRemove() {
  // Another checkpoint may have published itself since, and its pointer must survive this removal.
  if (instance == this) instance = nullptr;
}

void MYCHECKPOINT::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (SceneObject* sound = engine().FindWithTag("PointSound"))
    if (auto* source = sound->GetComponent<AudioSource>()) source->Play();
  if (ActivateEnemies) ActivateEnemies->SetActive(true);
  // Switching the object off does not end this method, so the beats below still run.
  object().SetActive(false);

  // The beats of the levels that have one.
  levelWiseText* texts = levelWiseText::instence;
  // The selected level counts from zero: case 4 runs the text of level 5, and case 8 that of level
  // 9. Levels without a case get just the sound and the enemies.
  switch (PrefsManager::GetCurrentSelectedLevel()) {
    case 1:
    case 3:
    case 5:
    case 12:
      AdvanceArrow();
      break;
    case 4:
      AdvanceArrow();
      if (texts) texts->Level5StartFunction();
      break;
    case 6:
      if (LevelManager* level = LevelManager::instance) {
        // The flag is set before the call, so spawnCompanion already sees it as true.
        level->InstenceSpawnCompanion = true;
        level->spawnCompanion();
      }
      if (level7cutscene* cutscene = level7cutscene::instance) cutscene->enableDisablecam();
      break;
    case 8:
      if (texts) texts->level9startFunction();
      AdvanceArrow();
      break;
    default:
      break;
  }
}

void MYCHECKPOINT::Describe(Reflect<MYCHECKPOINT>& r) {
  r.about("A free-standing checkpoint: walking into it releases its enemies and fires the level's "
          "beat");
  r.field("ActivateEnemies", &MYCHECKPOINT::ActivateEnemies,
          "the enemies switched on at the checkpoint");
}

OUTBREAK_COMPONENT(MYCHECKPOINT)

}  // namespace outbreak
