/*
 * Runs a tutorial weapon from its drop to its pick-up. Landing on the floor turns its solid sphere
 * into a trigger, and the player's touch then starts the lesson if the stored tutorial step
 * matches the weapon. The stored step links the weapons: each one compares it with its own
 * constant.
 */
#include "scripting/activate_propeties.h"

#include "levelplay/info_dialoge.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
// The tutorial steps at which each pick-up teaches its weapon.
constexpr int kRevolverStep = 3;
constexpr int kAfterRevolverStep = 4;
constexpr int kRifleStep = 5;
constexpr int kGrenadeStep = 6;
constexpr int kStartingPistol = 0;
constexpr int kOwned = 3;
}  // namespace

void ActivatePropeties::OnStart() {
  // Only the revolver has a typed hint, and only while the tutorial stands at step 3.
  if (ActivateProperty != Weapons::Revolver || PrefsManager::GetTutorial() != kRevolverStep) return;
  GameStateManager* gsm = GameStateManager::instance;
  if (gsm && gsm->infoDialoge) gsm->infoDialoge->ShowInformationWithTyping("Pick the Gun");
}

// A dropped weapon rests where it lands and becomes something to walk into.
void ActivatePropeties::OnCollisionEnter(Collision& collision) {
  if (!collision.object || !collision.object->CompareTag("Floor")) return;
  // The body is frozen before its sphere becomes a trigger: a trigger no longer holds it up, so
  // gravity would pull it through the floor.
  if (auto* body = object().GetComponent<Rigidbody>()) {
    body->isKinematic = true;
    body->useGravity = false;
  }
  if (auto* sphere = object().GetComponent<SphereCollider>()) sphere->isTrigger = true;
}

void ActivatePropeties::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  GameStateManager* gsm = GameStateManager::instance;
  const int step = PrefsManager::GetTutorial();
  if (ActivateProperty == Weapons::Revolver && step == kRevolverStep) {
    // The step and the gun are stored before the lesson starts, so the lesson runs with step 4
    // already set.
    PrefsManager::SetTutorial(kAfterRevolverStep);
    PrefsManager::SetUnlockGun(kStartingPistol, kOwned);
    if (gsm) gsm->RevolverTutorialMethod();
    Log::Write("Revolver picked up");
  } else if (ActivateProperty == Weapons::Rifle && step == kRifleStep) {
    if (gsm) gsm->RifleTutorialMethod();
  } else if (ActivateProperty == Weapons::Grenade && step == kGrenadeStep) {
    if (gsm) gsm->GrenadeTutorialMethod();
  }
  // Reached on a player's touch at any step: a rifle touched at step 3 disappears without starting
  // its lesson.
  object().SetActive(false);
}

void ActivatePropeties::Describe(Reflect<ActivatePropeties>& r) {
  r.about("A weapon of the tutorial lying on the ground: touching it at the right step of the "
          "tutorial teaches that weapon");
  r.field("ActivateProperty", &ActivatePropeties::ActivateProperty, "the objects it switches on");
}

OUTBREAK_COMPONENT(ActivatePropeties)

}  // namespace outbreak
