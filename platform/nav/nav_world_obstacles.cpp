// The crowd's agents and the bodies they keep out of (NavMeshObstacle).
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_world.h"

namespace outbreak {

namespace {
// Closer than this to an obstacle's middle, an agent has no way out of its own to take.
constexpr float kCentred = 1e-4f;
// Coming at a body this nearly straight on (the sine of the angle), it goes round to its right.
constexpr float kStraightOn = 1e-3f;
}  // namespace

void NavWorld::Join(NavMeshObstacle& obstacle) {
  obstacle.world_ = this;
  obstacles_.push_back(&obstacle);
}

void NavWorld::Leave(NavMeshObstacle& obstacle) {
  std::erase(obstacles_, &obstacle);
  obstacle.world_ = nullptr;
}

// Each agent is moved from where the crowd left it, against the obstacles only: what one agent
// does never depends on another, so the order the agents joined in does not matter. The crowd
// itself keeps them apart from each other.
void NavWorld::KeepClearOfObstacles() {
  if (obstacles_.empty()) return;
  for (NavMeshAgent* agent : members_) {
    if (agent->slot_ < 0) continue;
    dtCrowdAgent& ag = *crowd_->getEditableAgent(agent->slot_);
    if (ag.state != DT_CROWDAGENT_STATE_WALKING) continue;
    const Vec3 feet(ag.npos[0], ag.npos[1], ag.npos[2]);
    Vec3 clear = feet;
    for (const NavMeshObstacle* obstacle : obstacles_) {
      const Vec3 base = obstacle->transform().position();
      if (feet.y + ag.params.height <= base.y || feet.y >= base.y + obstacle->height) continue;
      Vec2 across(clear.x - base.x, clear.z - base.z);
      const float distance = glm::length(across);
      const float apart = ag.params.radius + std::max(0.0f, obstacle->radius);
      if (distance >= apart) continue;
      if (distance > kCentred) {
        across /= distance;
      } else {  // standing right in it: back out the way it faces
        const Vec3 facing = agent->transform().forward();
        const Vec2 back(-facing.x, -facing.z);
        across = glm::length(back) > kCentred ? glm::normalize(back) : Vec2(0, -1);
      }
      clear.x = base.x + across.x * apart;
      clear.z = base.z + across.y * apart;
      // It no longer presses on into the body but goes round it as fast: the way it already
      // leans, or to its right when it comes straight on.
      const Vec2 velocity(ag.vel[0], ag.vel[2]);
      const float inward = glm::dot(velocity, across);
      if (inward < 0) {
        Vec2 round(-across.y, across.x);
        const float lean = glm::dot(velocity, round);
        if (lean < -kStraightOn * glm::length(velocity)) round = -round;
        const Vec2 slide = velocity - across * inward - round * inward;
        ag.vel[0] = slide.x;
        ag.vel[2] = slide.y;
      }
    }
    if (clear == feet) continue;
    const float to[3] = {clear.x, clear.y, clear.z};
    ag.corridor.movePosition(to, query_.get(), crowd_->getFilter(0));
    std::copy_n(ag.corridor.getPos(), 3, ag.npos);
  }
}

}  // namespace outbreak
