#include "scripting/enable_bomb.h"

#include "platform/engine/collider.h"
#include "platform/kit/third_person_input.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kLessonSeconds = 7;
// The tutorial's steps: the guided visit of the weapon screen stores the rifle's, and the
// grenades found here start the grenade's lesson.
constexpr int kRifleStep = 5;
constexpr int kGrenadeStep = 6;
}  // namespace

void enableBomb::OnFrame() {
  // Repeating the lookup lets AutoShoot reach a player object that appeared or was replaced after
  // the start.
  Player = Ref<SceneObject>(engine().FindWithTag("Player"));
}

void enableBomb::AutoShoot(bool on) {
  if (Player)
    if (auto* input = Player->GetComponentInChildren<ThirdPersonInput>(true)) input->AutoShoot = on;
}

void enableBomb::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  PlayPointSound(engine());
  for (size_t k = 0; k < 3; ++k) SetActive(enableBombButton, k, true);
  // The grenade hint shows until the grenade lesson is done.
  SetActive(enableBombButton, 3, false);
  if (Prefs::GetInt(keys::gernadeTutorial) == 0) SetActive(enableBombButton, 3, true);
  // The first grenades a player finds after the weapon screen's visit move the tutorial on, so
  // that later layouts keep the grenade button and drop the rifle's hint.
  if (Prefs::GetInt(keys::IsTutorial) == kRifleStep) Prefs::SetInt(keys::IsTutorial, kGrenadeStep);
  AutoShoot(false);
  AdvanceArrow();
  CallLater("On_Shoot", kLessonSeconds);
  object().SetActive(false);
}

void enableBomb::On_Shoot() {
  SetActive(enableBombButton, 4, false);
  AutoShoot(true);
}

void enableBomb::Describe(Reflect<enableBomb>& r) {
  r.about("The point where the grenade button is revealed: automatic fire pauses for a few "
          "seconds so the player can try it");
  r.field("enableBombButton", &enableBomb::enableBombButton,
          "[0..2] the grenade controls, [3] the grenade hint, [4] what goes when the lesson is "
          "over");
  r.field("Player", &enableBomb::Player, "the object tagged \"Player\", looked up every frame");
  r.call("On_Shoot", &enableBomb::On_Shoot);
}

OUTBREAK_COMPONENT(enableBomb)

}  // namespace outbreak
