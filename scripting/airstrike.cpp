/*
 * Plays the finale as a chain of delayed calls, each step scheduling the next by its registered
 * name. The player's entry starts it; the aircraft, the camera with the bombs, the sound, the
 * blast and the deaths follow, and the level's completion ends it. The enemy list filled at the
 * camera step is what the death step works through.
 */
#include "scripting/airstrike.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
// Each delay counts from the step that schedules it. From the player's entry the aircraft comes at
// 10 s, the camera at 14, the sound at 20, the blast at 22, the deaths at 22.7 and the win at
// 25.7.
constexpr float kAircraftSeconds = 10;
constexpr float kCameraSeconds = 4;
constexpr float kSoundSeconds = 6;
constexpr float kBombSeconds = 8;
constexpr float kBlastSeconds = 0.7f;
constexpr float kAftermathSeconds = 3;
}  // namespace

void Airstrike::OnFrame() {
  // Set anew every frame, so drag or gravity cannot build up a change of speed.
  if (jahaz_Rigidbody) jahaz_Rigidbody->SetVelocity(-transform().forward() * speed);
}

void Airstrike::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  SetActive(EnablePlayer, true);
  SetActive(OffZombies, false);
  CallLater("enableJahaz", kAircraftSeconds);
}

void Airstrike::enableJahaz() {
  SetActive(jahaz, true);
  CallLater("animatedcam", kCameraSeconds);
}

void Airstrike::animatedcam() {
  SetActive(AnimatedCamea, true);
  SetActive(BombZombies, true);
  getEnimes();
  CallLater("jahazSound", kSoundSeconds);
  CallLater("Gernadeon", kBombSeconds);
}

void Airstrike::getEnimes() {
  // Emptied first, so a second run of this step does not list an enemy twice.
  enimes.clear();
  for (SceneObject* enemy : engine().FindAllWithTag("Enemies")) enimes.emplace_back(enemy);
}

void Airstrike::jahazSound() {
  if (JahazSound) JahazSound->Play();
}

void Airstrike::Gernadeon() {
  SetActive(Gernade, true);
  CallLater("dies", kBlastSeconds);
}

void Airstrike::dies() {
  for (const Ref<SceneObject>& enemy : enimes)
    if (Animator* animator = AnimatorOf(enemy)) animator->Play("Dead");
  CallLater("DestoryAll", kAftermathSeconds);
}

void Airstrike::DestoryAll() {
  // Each entry of the player starts a chain of its own; the flag lets only the first to arrive
  // here complete the level.
  if (completed_) return;
  completed_ = true;
  CompleteLevel();
}

void Airstrike::Describe(Reflect<Airstrike>& r) {
  r.about("The air-strike finale: an aircraft flies over, bombs the zombies, and the level is won");
  r.field("jahaz", &Airstrike::jahaz, "the aircraft");
  r.field("jahaz_Rigidbody", &Airstrike::jahaz_Rigidbody, "the body that flies the aircraft");
  r.field("EnablePlayer", &Airstrike::EnablePlayer,
          "the player, brought back once the strike is over");
  r.field("AnimatedCamea", &Airstrike::AnimatedCamea, "the camera that watches the strike");
  r.field("BombZombies", &Airstrike::BombZombies, "the bombs that fall on the zombies");
  r.field("Gernade", &Airstrike::Gernade, "the blast of the bombs");
  r.field("OffZombies", &Airstrike::OffZombies, "the zombies taken away by the strike");
  r.field("JahazSound", &Airstrike::JahazSound, "the aircraft's sound");
  r.field("enimes", &Airstrike::enimes, "the enemies alive when the bombs fall");
  // These names must match the strings given to CallLater, or the chain stops at that step.
  r.call("getEnimes", &Airstrike::getEnimes);
  r.call("enableJahaz", &Airstrike::enableJahaz);
  r.call("animatedcam", &Airstrike::animatedcam);
  r.call("jahazSound", &Airstrike::jahazSound);
  r.call("Gernadeon", &Airstrike::Gernadeon);
  r.call("dies", &Airstrike::dies);
  r.call("DestoryAll", &Airstrike::DestoryAll);
}

OUTBREAK_COMPONENT(Airstrike)

}  // namespace outbreak
