/*
 * Looks up two door animators at start and plays each on a different cue: the first when the
 * player enters the trigger, the second when other code calls in. The entry also plays a tagged
 * sound, swaps two arrows and, in one level, starts the ending text.
 */
#include "scripting/door_open.h"

#include "platform/engine/collider.h"
#include "scripting/scene_beats.h"

namespace outbreak {

DoorOpen* DoorOpen::instance = nullptr;

namespace {
Ref<Animator> AnimatorRef(const Ref<SceneObject>& object) {
  return Ref<Animator>(AnimatorOf(object));
}
}  // namespace

void DoorOpen::OnStart() {
  // Whatever the scene stored in these two fields is overwritten here.
  DoorAnim = AnimatorRef(Door);
  DoorAnim2 = AnimatorRef(Door2);
}

void DoorOpen::OnRemove() {
  // If a newer opener has been published, removing an older one leaves it in place.
  if (instance == this) instance = nullptr;
}

void DoorOpen::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  if (SceneObject* sound = engine().FindWithTag("DoorSound"))
    if (auto* source = sound->GetComponent<AudioSource>()) source->Play();
  if (DoorAnim) DoorAnim->Play("Play");
  SetActive(Arrows, 0, false);
  SetActive(Arrows, 1, true);
  if (PrefsManager::GetCurrentSelectedLevel() == 1)
    if (levelWiseText* texts = levelWiseText::instence)
      texts->StartSequence(texts->Level2EndFunction());
}

void DoorOpen::DoorOpenNow() {
  // Does nothing before the start has found the second animator, or if that door has none.
  if (DoorAnim2) DoorAnim2->Play("Play");
}

void DoorOpen::Describe(Reflect<DoorOpen>& r) {
  r.about("A pair of doors: the first opens as the player walks up, the second on a cut-scene's "
          "cue");
  r.field("Door", &DoorOpen::Door, "the door that opens");
  r.field("Door2", &DoorOpen::Door2, "the second door that opens");
  r.field("DoorAnim", &DoorOpen::DoorAnim, "taken from Door and Door2 at start");
  r.field("DoorAnim2", &DoorOpen::DoorAnim2, "taken from Door and Door2 at start");
  r.field("Arrows", &DoorOpen::Arrows, "[0] goes off, [1] comes on as the player goes through");
  r.call("DoorOpenNow", &DoorOpen::DoorOpenNow);
}

OUTBREAK_COMPONENT(DoorOpen)

}  // namespace outbreak
