/*
 * Connects an agent to the NavWorld it has joined: public calls are forwarded there, and questions
 * about movement are answered from that world's crowd. Enabling joins the current world and
 * disabling leaves it, and the other methods test world_ before they use it. An agent on a link
 * has no crowd slot, so several queries look at onLink_ as well. Nothing here writes world_, slot_
 * or onLink_; that is left to NavWorld, a friend of the class.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <DetourCrowd.h>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/nav/nav_world.h"

namespace outbreak {

void NavMeshAgent::Describe(Reflect<NavMeshAgent>& r) {
  r.about("Moves its object over the navigation mesh of the running NavWorld, in the crowd of "
          "every enabled agent");
  r.field("speed", &NavMeshAgent::speed, "metres per second at most");
  r.field("angularSpeed", &NavMeshAgent::angularSpeed, "degrees per second");
  r.field("acceleration", &NavMeshAgent::acceleration, "metres per second squared it speeds up by");
  r.field("stoppingDistance", &NavMeshAgent::stoppingDistance,
          "metres short of the destination at which it stops");
  r.field("radius", &NavMeshAgent::radius,
          "the agent's radius, for how close it passes walls and others");
  r.field("height", &NavMeshAgent::height, "the agent's height, for where it fits");
  r.field("baseOffset", &NavMeshAgent::baseOffset, "height of the object above the mesh");
  r.field("isStopped", &NavMeshAgent::isStopped, "whether it stands still on its path");
  r.field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink,
          "whether it crosses off-mesh links by itself");
  r.field("updateRotation", &NavMeshAgent::updateRotation,
          "whether it turns its object along its path");
  r.field("onOffMeshLinkReached", &NavMeshAgent::onOffMeshLinkReached,
          "the calls made when it comes onto an off-mesh link, before it crosses");
  r.call("SetDestination", &NavMeshAgent::SetDestination);
  r.call("Warp", &NavMeshAgent::Warp);
  r.call("CompleteOffMeshLink", &NavMeshAgent::CompleteOffMeshLink);
}
OUTBREAK_COMPONENT(NavMeshAgent)

void NavMeshAgent::OnEnable() {
  // Without a world the agent stays unjoined and this method does not try again, so requests
  // return false and distances 0.
  NavWorld* world = NavWorld::Current();
  if (!world) {
    Log::Write("NavMeshAgent on " + object().Path() + ": there is no navigation world");
    return;
  }
  world->Join(*this);
}

void NavMeshAgent::OnDisable() {
  if (world_) world_->Leave(*this);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  // Stored before the world is asked, so the target outlasts a false return.
  destination_ = target;
  hasDestination_ = true;
  return world_ && world_->Request(*this);
}

bool NavMeshAgent::Warp(Vec3 position) {
  return world_ && world_->Warp(*this, position);
}

void NavMeshAgent::CompleteOffMeshLink() {
  // Without a world, or away from a link, the call does nothing.
  if (world_ && onLink_) world_->Complete(*this);
}

bool NavMeshAgent::isOnNavMesh() const {
  return slot_ >= 0 || onLink_;
}

Vec3 NavMeshAgent::velocity() const {
  // A crossing agent has no crowd agent to read, so its speed comes from the link state.
  if (onLink_) return linkVelocity_;
  const dtCrowdAgent* ag = world_ ? world_->CrowdAgent(*this) : nullptr;
  return ag ? Vec3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vec3(0.0f);
}

float NavMeshAgent::remainingDistance() const {
  return world_ ? world_->RemainingDistance(*this) : 0;
}

bool NavMeshAgent::hasPath() const {
  const dtCrowdAgent* ag = world_ ? world_->CrowdAgent(*this) : nullptr;
  // The crowd's target turns valid only once a path is planned; until then the request counts as
  // pending.
  return onLink_ || (ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID);
}

bool NavMeshAgent::pathPending() const {
  return world_ && world_->PathPending(*this);
}

}  // namespace outbreak
