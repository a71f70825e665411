#include "platform/nav/nav_world.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_text.h"

namespace outbreak {

namespace {

NavWorld* g_current = nullptr;

// Game time below this is a paused frame: the crowd's push between agents does not scale with
// time, so even a tiny step would move them.
constexpr float kShortestStep = 1e-6f;
// How far off the mesh an agent may stand when it is placed: twice this across, 1.5 times up
// or down.
constexpr float kPlacementRadius = 1.0f;
constexpr float kDestinationReach[3] = {2.0f, 4.0f, 2.0f};
// The crowd slows agents down toward their goal and would creep up on it for ever.
constexpr float kArrivalSlack = 0.05f;
// Farther than this from where the world put it, an object has been moved by game code.
constexpr float kMovedByGame = 1e-3f;
constexpr float kSameGoal = 1e-3f;
constexpr float kSmallestRadius = 0.05f;
constexpr int kMaxStraightPath = 256;
constexpr int kQueryNodes = 2048;

Vec3 V(const float* p) {
  return Vec3(p[0], p[1], p[2]);
}

bool Planning(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 Feet(const NavMeshAgent& agent) {
  return agent.transform().position() - Vec3(0, agent.baseOffset, 0);
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
  dtCrowdAgentParams p{};
  p.radius = std::max(kSmallestRadius, agent.radius);
  p.height = std::max(kSmallestRadius, agent.height);
  p.maxAcceleration = std::max(0.0f, agent.acceleration);
  p.maxSpeed = std::max(0.0f, agent.speed);
  p.collisionQueryRange = p.radius * 8;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
  return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
         a.maxSpeed == b.maxSpeed;
}

// Turns toward the horizontal direction of travel by at most `maxDegrees`.
void Turn(Transform& t, Vec3 velocity, float maxDegrees) {
  const Vec3 flat(velocity.x, 0, velocity.z);
  if (glm::dot(flat, flat) < 1e-4f || !(maxDegrees > 0)) return;
  const Quat target = glm::angleAxis(std::atan2(flat.x, flat.z), Vec3(0, 1, 0));
  const Quat now = t.rotation();
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(now, target)));
  const float degrees = glm::degrees(2 * std::acos(cosHalf));
  t.SetRotation(degrees <= maxDegrees ? target : glm::slerp(now, target, maxDegrees / degrees));
}

}  // namespace

void NavWorld::Free::operator()(dtCrowd* crowd) const {
  dtFreeCrowd(crowd);
}
void NavWorld::Free::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

NavWorld::NavWorld(int maxAgents) : maxAgents_(std::max(1, maxAgents)), previous_(g_current) {
  g_current = this;
}

NavWorld::~NavWorld() {
  for (NavMeshAgent* agent : members_) {
    agent->world_ = nullptr;
    agent->member_ = agent->slot_ = -1;
    agent->onLink_ = false;
    agent->link_ = {};
  }
  for (NavMeshObstacle* obstacle : obstacles_) obstacle->world_ = nullptr;
  if (g_current == this) g_current = previous_;
}

NavWorld* NavWorld::Current() {
  return g_current;
}

// ---- the mesh ----------------------------------------------------------------------------

void NavWorld::SetMesh(const NavMesh* mesh) {
  if (mesh == mesh_) return;
  for (NavMeshAgent* agent : members_) {
    agent->slot_ = -1;
    agent->onLink_ = false;
    agent->link_ = {};
  }
  crowd_.reset();
  query_.reset();
  crossing_.clear();
  mesh_ = mesh;
  if (mesh_) {
    crowd_.reset(dtAllocCrowd());
    query_.reset(dtAllocNavMeshQuery());
    if (!crowd_ || !query_ || !crowd_->init(maxAgents_, kPlacementRadius, &mesh_->detour()) ||
        dtStatusFailed(query_->init(&mesh_->detour(), kQueryNodes))) {
      Log::Write("navigation: the crowd could not be set up");
      crowd_.reset();
      query_.reset();
      mesh_ = nullptr;
      return;
    }
    // Fewer velocity samples than the library's default keep a few hundred agents in budget.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    for (const NavMesh::AreaCost& c : mesh_->areaCosts())
      crowd_->getEditableFilter(0)->setAreaCost(c.area, c.cost);
  }
  for (NavMeshAgent* agent : members_) Place(*agent, Feet(*agent));
}

// ---- members -----------------------------------------------------------------------------

void NavWorld::Join(NavMeshAgent& agent) {
  agent.world_ = this;
  agent.member_ = static_cast<int>(members_.size());
  members_.push_back(&agent);
  agent.written_ = agent.transform().position();
  agent.stopApplied_ = agent.isStopped;
  Place(agent, Feet(agent));
}

void NavWorld::Leave(NavMeshAgent& agent) {
  Unplace(agent);
  agent.onLink_ = false;
  agent.link_ = {};
  agent.hasDestination_ = agent.arrived_ = false;
  const auto index = static_cast<size_t>(agent.member_);
  members_[index] = members_.back();
  members_[index]->member_ = agent.member_;
  members_.pop_back();
  agent.world_ = nullptr;
  agent.member_ = -1;
}

bool NavWorld::Place(NavMeshAgent& agent, Vec3 feet) {
  if (!crowd_) return false;
  const dtCrowdAgentParams params = ParamsOf(agent);
  const float at[3] = {feet.x, feet.y, feet.z};
  const int slot = crowd_->addAgent(at, &params);
  const bool invalid = slot >= 0 && crowd_->getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID;
  if (slot < 0 || invalid) {
    if (invalid) crowd_->removeAgent(slot);
    // Once until it is placed: game code may move an agent about off the mesh every frame.
    if (!agent.placeFailed_)
      Log::Write("NavMeshAgent on " + agent.object().Path() + ": " +
                 (invalid ? "no navigation mesh near " + VecText(feet)
                          : "the crowd is full (" + std::to_string(maxAgents_) + " agents)"));
    agent.placeFailed_ = true;
    return false;
  }
  agent.placeFailed_ = false;
  agent.slot_ = slot;
  Put(agent, V(crowd_->getAgent(slot)->npos), Vec3(0.0f), 0);
  Request(agent);
  return true;
}

void NavWorld::Unplace(NavMeshAgent& agent) {
  if (agent.slot_ >= 0 && crowd_) crowd_->removeAgent(agent.slot_);
  agent.slot_ = -1;
}

// ---- what agents ask ---------------------------------------------------------------------

bool NavWorld::Request(NavMeshAgent& agent) {
  if (agent.onLink_) return agent.hasDestination_;  // taken up when the link is completed
  if (agent.slot_ < 0 || !agent.hasDestination_) return false;
  const float want[3] = {agent.destination_.x, agent.destination_.y, agent.destination_.z};
  float nearest[3];
  dtPolyRef ref = 0;
  const dtStatus status =
      query_->findNearestPoly(want, kDestinationReach, crowd_->getFilter(0), &ref, nearest);
  if (dtStatusFailed(status) || !ref) {
    agent.hasDestination_ = false;
    crowd_->resetMoveTarget(agent.slot_);
    return false;
  }
  // Asked again for the goal it is already going to (AI code does so every frame), it keeps
  // its path rather than plan it afresh.
  const dtCrowdAgent& ag = *crowd_->getAgent(agent.slot_);
  if (!agent.isStopped && ag.targetRef == ref &&
      (ag.targetState == DT_CROWDAGENT_TARGET_VALID || Planning(ag)) &&
      glm::distance(V(ag.targetPos), V(nearest)) < kSameGoal)
    return true;
  agent.arrived_ = false;
  agent.stopApplied_ = agent.isStopped;
  if (agent.isStopped)
    crowd_->resetMoveTarget(agent.slot_);
  else
    crowd_->requestMoveTarget(agent.slot_, ref, nearest);
  return true;
}

bool NavWorld::Warp(NavMeshAgent& agent, Vec3 position) {
  if (!crowd_) return false;
  const float at[3] = {position.x, position.y, position.z};
  float nearest[3];
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(at, crowd_->getQueryHalfExtents(),
                                             crowd_->getFilter(0), &ref, nearest)) ||
      !ref)
    return false;
  Unplace(agent);
  agent.onLink_ = false;
  agent.link_ = {};
  agent.hasDestination_ = agent.arrived_ = false;
  return Place(agent, position);
}

void NavWorld::Complete(NavMeshAgent& agent) {
  const Vec3 end = agent.link_.endPos;
  agent.onLink_ = false;
  agent.link_ = {};
  agent.linkVelocity_ = Vec3(0.0f);
  Put(agent, end, Vec3(0.0f), 0);
  Place(agent, end);
}

const dtCrowdAgent* NavWorld::CrowdAgent(const NavMeshAgent& agent) const {
  return agent.slot_ >= 0 && crowd_ ? crowd_->getAgent(agent.slot_) : nullptr;
}

bool NavWorld::PathPending(const NavMeshAgent& agent) const {
  const dtCrowdAgent* ag = CrowdAgent(agent);
  return ag && Planning(*ag);
}

float NavWorld::RemainingDistance(const NavMeshAgent& agent) const {
  if (agent.onLink_) return glm::distance(Feet(agent), agent.link_.endPos);
  const dtCrowdAgent* ag = CrowdAgent(agent);
  if (!ag) return 0;
  if (agent.arrived_) return glm::distance(V(ag->npos), agent.pathEnd_);
  if (ag->targetState == DT_CROWDAGENT_TARGET_NONE ||
      ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
    return 0;
  float points[kMaxStraightPath * 3];
  int count = 0;
  query_->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                           ag->corridor.getPathCount(), points, nullptr, nullptr, &count,
                           kMaxStraightPath);
  float length = 0;
  for (int i = 1; i < count; ++i)
    length += glm::distance(V(&points[(i - 1) * 3]), V(&points[i * 3]));
  return length;
}

// ---- the step ----------------------------------------------------------------------------

void NavWorld::Update(float seconds) {
  if (!crowd_ || !(seconds >= kShortestStep)) return;
  for (NavMeshAgent* agent : members_) Follow(*agent);
  crowd_->update(seconds, nullptr);
  KeepClearOfObstacles();
  ReleaseFinishedCrossings();
  std::vector<Ref<NavMeshAgent>> reached;
  for (NavMeshAgent* agent : members_) {
    if (const dtCrowdAgent* ag = CrowdAgent(*agent)) {
      if (ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
        TakeOverLink(*agent, *ag);
        reached.emplace_back(agent);
        continue;
      }
      Arrive(*agent, *ag);
      Put(*agent, V(ag->npos), V(ag->vel), seconds);
    } else if (agent->onLink_ && agent->autoTraverseOffMeshLink) {
      Slide(*agent, seconds);
    }
  }
  // Once the step is done with its list: a listener may switch agents off or remove them.
  for (const Ref<NavMeshAgent>& agent : reached)
    if (agent && agent->onLink_) agent->onOffMeshLinkReached.Invoke();
}

// Takes up what game code changed since the last step: a moved object, new movement
// settings, a stop or a go.
void NavWorld::Follow(NavMeshAgent& agent) {
  if (agent.onLink_) return;  // game code owns the object until the link is completed
  const Vec3 now = agent.transform().position();
  if (glm::distance(now, agent.written_) > kMovedByGame) {
    Unplace(agent);
    if (!Place(agent, now - Vec3(0, agent.baseOffset, 0))) agent.written_ = now;
    return;
  }
  const dtCrowdAgent* ag = CrowdAgent(agent);
  if (!ag) return;
  const dtCrowdAgentParams params = ParamsOf(agent);
  if (!SameParams(params, ag->params)) crowd_->updateAgentParameters(agent.slot_, &params);
  if (agent.isStopped == agent.stopApplied_) return;
  agent.stopApplied_ = agent.isStopped;
  if (agent.isStopped)
    crowd_->resetMoveTarget(agent.slot_);
  else if (agent.hasDestination_ && !agent.arrived_)
    Request(agent);
}

// The crowd has just begun a crossing of its own. The agent leaves the crowd and crosses (or
// waits) under our control; the crossing plays out in its old slot, which is kept until it
// ends, because a slot freed mid-crossing drags the next agent given it along the old link.
void NavWorld::TakeOverLink(NavMeshAgent& agent, const dtCrowdAgent& ag) {
  const Vec3 landing = V(ag.corridor.getPos());
  Vec3 start = Feet(agent), end = landing;
  float best = INFINITY;
  for (const NavMesh::Link& link : mesh_->links()) {
    for (const bool backwards : {false, true}) {  // a two-way link crossed back lands on its start
      const Vec3 lands = backwards ? link.start : link.end;
      if (const float d = glm::distance(lands, landing); d < best) {
        best = d;
        start = backwards ? link.end : link.start;
        end = lands;
      }
    }
  }
  dtCrowdAgentParams ghost = ag.params;  // no one should bump into a crossing nobody owns
  ghost.radius = kSmallestRadius;
  ghost.separationWeight = 0;
  ghost.updateFlags = 0;
  crowd_->updateAgentParameters(agent.slot_, &ghost);
  crossing_.push_back(agent.slot_);
  agent.slot_ = -1;
  agent.onLink_ = true;
  agent.towardLinkEnd_ = false;
  agent.link_ = {true, start, end};
  agent.linkVelocity_ = Vec3(0.0f);
}

void NavWorld::ReleaseFinishedCrossings() {
  std::erase_if(crossing_, [&](int slot) {
    if (crowd_->getAgent(slot)->state == DT_CROWDAGENT_STATE_OFFMESH) return false;
    crowd_->removeAgent(slot);
    return true;
  });
}

// Automatic crossing: to the link's start, then over to its end, at the agent's speed.
void NavWorld::Slide(NavMeshAgent& agent, float seconds) {
  Vec3 feet = Feet(agent);
  const Vec3 target = agent.towardLinkEnd_ ? agent.link_.endPos : agent.link_.startPos;
  const Vec3 way = target - feet;
  const float distance = glm::length(way);
  const float speed = std::max(0.0f, agent.speed);
  if (distance <= speed * seconds) {
    if (agent.towardLinkEnd_) {
      Complete(agent);
      return;
    }
    agent.towardLinkEnd_ = true;
    feet = target;
  } else {
    feet += way * (speed * seconds / distance);
  }
  agent.linkVelocity_ = distance > 0 ? way * (speed / distance) : Vec3(0.0f);
  Put(agent, feet, agent.linkVelocity_, seconds);
}

void NavWorld::Arrive(NavMeshAgent& agent, const dtCrowdAgent& ag) {
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) return;
  if (ag.ncorners > 0 && !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return;
  Vec3 from = V(ag.npos);
  float left = 0;
  for (int i = 0; i < ag.ncorners; ++i) {
    left += glm::distance(from, V(&ag.cornerVerts[i * 3]));
    from = V(&ag.cornerVerts[i * 3]);
  }
  if (left > std::max(kArrivalSlack, agent.stoppingDistance)) {
    // The crowd keeps an agent's body off the mesh's edges, so a goal by an edge (the nearest
    // point to an unreachable one, say) is reached once the agent is as close as that allows.
    if (left > ag.params.radius) return;
    float wall = 0, hit[3], normal[3];
    query_->findDistanceToWall(ag.corridor.getLastPoly(), ag.corridor.getTarget(), ag.params.radius,
                               crowd_->getFilter(0), &wall, hit, normal);
    if (wall >= ag.params.radius) return;
  }
  crowd_->resetMoveTarget(agent.slot_);
  agent.arrived_ = true;
  agent.pathEnd_ = from;
}

void NavWorld::Put(NavMeshAgent& agent, Vec3 feet, Vec3 velocity, float seconds) {
  Transform& t = agent.transform();
  t.SetPosition(feet + Vec3(0, agent.baseOffset, 0));
  agent.written_ = t.position();
  if (agent.updateRotation) Turn(t, velocity, agent.angularSpeed * seconds);
}

}  // namespace outbreak
