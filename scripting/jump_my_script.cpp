/*
 * Looks ahead with a ray each frame until it meets a collider tagged "Block", then plays the
 * parent's "Jump" animation and disarms itself for good. The animator is looked up once, at start.
 */
#include "scripting/jump_my_script.h"

#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {
constexpr float kLeapSpeed = 5;
}  // namespace

void jumpMyScript::OnStart() {
  if (SceneObject* parent = object().parent())
    zombieAnimator = Ref<Animator>(parent->GetComponent<Animator>());
}

void jumpMyScript::OnFrame() {
  if (!armed_) return;
  RaycastHit hit;
  if (!Physics::Raycast(transform().position(), transform().forward(), Distance, &hit)) return;
  // Anything else in front, an untagged wall for instance, leaves armed_ set, so the search goes
  // on next frame.
  if (!hit.collider || !hit.collider->object().CompareTag("Block")) return;
  Log::Write("Got It");
  if (zombieAnimator) zombieAnimator->Play("Jump");
  transform().Translate(Vec3(0, 0, 1) * engine().time().delta * kLeapSpeed);
  armed_ = false;
}

void jumpMyScript::Describe(Reflect<jumpMyScript>& r) {
  r.about("Makes a zombie jump over the first block it runs into");
  r.field("Distance", &jumpMyScript::Distance, "how far ahead the zombie looks for a block");
  r.field("zombieAnimator", &jumpMyScript::zombieAnimator, "the parent's, taken at start");
}

OUTBREAK_COMPONENT(jumpMyScript)

}  // namespace outbreak
