/*
 * Points its object at the main camera on each physics step. The camera is looked up on enable and
 * cached; when the reference is empty, a step searches again and the turning resumes on the next
 * one.
 */
#include "levelplay/lock_at_player.h"

namespace outbreak {

void LockAtPlayer::OnEnable() {
  camra = Ref<SceneObject>(engine().FindWithTag("MainCamera"));
}

void LockAtPlayer::OnPhysicsStep() {
  if (SceneObject* camera = camra.get())
    transform().LookAt(camera->transform.position());
  else
    camra = Ref<SceneObject>(engine().FindWithTag("MainCamera"));
}

void LockAtPlayer::Describe(Reflect<LockAtPlayer>& r) {
  r.about("Keeps its object facing the main camera (labels and markers over characters)");
  r.field("camra", &LockAtPlayer::camra, "the camera it turns towards the player");
}

OUTBREAK_COMPONENT(LockAtPlayer)

}  // namespace outbreak
