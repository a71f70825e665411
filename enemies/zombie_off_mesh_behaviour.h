#pragma once
#include "platform/engine/engine.h"
#include "platform/kit/animator.h"
#include "platform/nav/nav_mesh_agent.h"

namespace outbreak {

// Carries a zombie across a gap or a drop of the navigation mesh: a straight slide from where it
// stands to the far end of its off-mesh link, timed by the agent's speed. The zombie templates
// call start() from their agent's onOffMeshLinkReached, so every link they come to is theirs.
class ZombieOffMeshBehaviour : public Component {
 public:
  Ref<NavMeshAgent> _Agent;
  Ref<Animator> _animator;  // the zombie's animator; the slide does not use it

  // Takes over the agent's off-mesh links, and the one it stands on now. Called from scene data.
  void start();

  static void Describe(Reflect<ZombieOffMeshBehaviour>& r);

  // A zombie pooled away in mid-air stops its slide: it must turn along its paths again when it
  // comes back.
  void OnDisable() override;

 private:
  Sequence Traverse();

  bool sliding_ = false;
};

}  // namespace outbreak
