#include "scripting/airstrike.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kAircraftSeconds = 10;
constexpr float kCameraSeconds = 4;
constexpr float kSoundSeconds = 6;
constexpr float kBombSeconds = 8;
constexpr float kBlastSeconds = 0.7f;
constexpr float kAftermathSeconds = 3;
}  // namespace

void Airstrike::OnFrame() {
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
  if (completed_) return;
  completed_ = true;
  CompleteLevel();
}

void Airstrike::Describe(Reflect<Airstrike>& r) {
  r.about("The air-strike finale: an aircraft flies over, bombs the zombies, and the level is won");
  r.field("jahaz", &Airstrike::jahaz, "the aircraft");
  r.field("jahaz_Rigidbody", &Airstrike::jahaz_Rigidbody);
  r.field("EnablePlayer", &Airstrike::EnablePlayer);
  r.field("AnimatedCamea", &Airstrike::AnimatedCamea);
  r.field("BombZombies", &Airstrike::BombZombies);
  r.field("Gernade", &Airstrike::Gernade);
  r.field("OffZombies", &Airstrike::OffZombies);
  r.field("JahazSound", &Airstrike::JahazSound);
  r.field("enimes", &Airstrike::enimes, "the enemies alive when the bombs fall");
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
