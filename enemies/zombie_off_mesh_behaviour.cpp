/*
 * Slides an object in a straight line over the off-mesh link its agent has reached. start() turns
 * off the agent's own crossing and launches Traverse(), which moves the transform a little each
 * frame and then completes the link. The sliding_ flag spans that time, so that OnDisable() knows
 * whether turning has to be restored.
 */
#include "enemies/zombie_off_mesh_behaviour.h"

#include "platform/engine/log.h"
#include "platform/nav/nav_text.h"

namespace outbreak {

void ZombieOffMeshBehaviour::start() {
  if (!_Agent) return;
  _Agent->autoTraverseOffMeshLink = false;
  if (_Agent->isOnOffMeshLink()) StartSequence(Traverse());
}

Sequence ZombieOffMeshBehaviour::Traverse() {
  Ref<NavMeshAgent> agent = _Agent;
  const OffMeshLinkData link = agent->currentOffMeshLinkData();
  agent->updateRotation = false;
  sliding_ = true;
  const Vec3 start = transform().position();
  const Vec3 end = link.endPos + Vec3(0, agent->baseOffset, 0);
  const float length = glm::length(end - start);
  Log::Write("ZombieOffMeshBehaviour " + object().Path() + ": crossing to " + VecText(end));
  // A standing agent, or one already at the end, lands at once instead of dividing by zero.
  if (agent->speed > 0 && length > 0) {
    // Progress per second: at speed 3.5 over a length of 7 the step is 0.5, so t reaches 1 after
    // two seconds.
    const float step = agent->speed / length;
    for (float t = 0; t < 1; t += step * engine().time().delta) {
      transform().SetPosition(glm::mix(start, end, t));
      if (!agent) co_return;
      agent->SetDestination(transform().position());
      co_await NextFrame();
      // The agent may have gone during the wait, so the reference is tested again before use.
      if (!agent) co_return;
    }
  }
  // The loop ends as t reaches 1 without placing the zombie there, so the exact end is set here.
  transform().SetPosition(end);
  sliding_ = false;
  agent->updateRotation = true;
  agent->CompleteOffMeshLink();
  Log::Write("ZombieOffMeshBehaviour " + object().Path() + ": landed at " + VecText(end));
}

void ZombieOffMeshBehaviour::OnDisable() {
  if (!sliding_) return;
  sliding_ = false;
  if (_Agent) _Agent->updateRotation = true;
}

void ZombieOffMeshBehaviour::Describe(Reflect<ZombieOffMeshBehaviour>& r) {
  r.about("Carries a zombie across a gap or a drop of the navigation mesh: a straight slide from "
          "where it stands to the far end of its off-mesh link, timed by the agent's speed");
  r.field("_Agent", &ZombieOffMeshBehaviour::_Agent,
          "the zombie's navigation agent, whose off-mesh crossings it plays");
  r.field("_animator", &ZombieOffMeshBehaviour::_animator,
          "the zombie's animator; the slide does not use it");
  r.call("start", &ZombieOffMeshBehaviour::start);
}

OUTBREAK_COMPONENT(ZombieOffMeshBehaviour)

}  // namespace outbreak
