#pragma once
// The navigation of one launch: the mesh in use and the crowd that moves every enabled
// NavMeshAgent over it.
//
// The program (or test) creates one beside its launch; agents and surfaces find it through
// Current(). The crowd is stepped once per frame in game time by the NavMeshSurface whose mesh
// is in use, from its OnAfterFrame: after the frame's game code and sequences have set their
// destinations, before anything later in the frame reads where the agents went. The agents end
// each step clear of every enabled NavMeshObstacle.
#include <memory>
#include <vector>

#include "platform/engine/math.h"

class dtCrowd;
class dtNavMeshQuery;
struct dtCrowdAgent;

namespace outbreak {

class NavMesh;
class NavMeshAgent;
class NavMeshObstacle;

class NavWorld {
 public:
  // At most `maxAgents` agents walk at once; more stay off the mesh, with a log line.
  explicit NavWorld(int maxAgents = 256);
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // The most recently created world still alive, or null.
  static NavWorld* Current();

  // The mesh the agents walk on (not owned); null leaves them nowhere to walk. Every agent is
  // placed again on the new mesh, and an agent on a link of the old one leaves it.
  void SetMesh(const NavMesh* mesh);
  const NavMesh* mesh() const { return mesh_; }

  // Moves the crowd by `seconds` of game time. Paused frames (the time scale of 0.0000001)
  // leave everything where it is.
  void Update(float seconds);

 private:
  friend class NavMeshAgent;
  friend class NavMeshObstacle;
  struct Free {
    void operator()(dtCrowd* crowd) const;
    void operator()(dtNavMeshQuery* query) const;
  };

  void Join(NavMeshAgent& agent);
  void Leave(NavMeshAgent& agent);
  void Join(NavMeshObstacle& obstacle);
  void Leave(NavMeshObstacle& obstacle);
  bool Place(NavMeshAgent& agent, Vec3 feet);
  void Unplace(NavMeshAgent& agent);
  bool Request(NavMeshAgent& agent);
  bool Warp(NavMeshAgent& agent, Vec3 position);
  void Complete(NavMeshAgent& agent);
  const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
  bool PathPending(const NavMeshAgent& agent) const;
  float RemainingDistance(const NavMeshAgent& agent) const;

  void Follow(NavMeshAgent& agent);
  void TakeOverLink(NavMeshAgent& agent, const dtCrowdAgent& crowdAgent);
  void Slide(NavMeshAgent& agent, float seconds);
  void Arrive(NavMeshAgent& agent, const dtCrowdAgent& crowdAgent);
  void Put(NavMeshAgent& agent, Vec3 feet, Vec3 velocity, float seconds);
  void ReleaseFinishedCrossings();
  // Moves the agents the crowd has just stepped into an obstacle back out of it, over the mesh.
  void KeepClearOfObstacles();

  int maxAgents_;
  const NavMesh* mesh_ = nullptr;
  std::unique_ptr<dtCrowd, Free> crowd_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
  std::vector<NavMeshAgent*> members_;
  std::vector<NavMeshObstacle*> obstacles_;  // in the order they came
  std::vector<int> crossing_;  // crowd slots still playing a crossing their agent left
  NavWorld* previous_ = nullptr;
};

}  // namespace outbreak
