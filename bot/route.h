#pragma once
// The bot's way to a goal over the navigation mesh in use: the corners of the shortest path,
// planned again when the goal moves, now and then on the way, and when the bot is stuck.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/math.h"

namespace outbreak {

class NavMesh;
class NavPathQuery;

class Route {
 public:
  Route();
  ~Route();

  // The flat unit direction to walk in from `feet` towards `goal` at game time `now`; zero once
  // within `arrive` metres of the goal on the ground. Straight at the goal when there is no mesh
  // or no path over it.
  Vec3 Heading(Vec3 feet, Vec3 goal, double now, float arrive = 0.3f);
  // The bot has not moved for a while: the next heading plans again, and sidesteps for a moment
  // in case the path runs into something the mesh does not know.
  void Stuck(double now);

  // The way as last planned, for whoever watches: its corners still ahead and its goal.
  std::vector<Vec3> Ahead() const { return {corners_.begin() + static_cast<std::ptrdiff_t>(std::min(next_, corners_.size())), corners_.end()}; }
  Vec3 goal() const { return plannedGoal_; }

 private:
  void Plan(Vec3 feet, Vec3 goal, double now);

  std::unique_ptr<NavPathQuery> query_;
  const void* queryMesh_ = nullptr;
  std::vector<Vec3> corners_;
  size_t next_ = 0;
  Vec3 plannedGoal_{0.0f};
  double plannedAt_ = -1e9;
  double sidestepUntil_ = -1;
  int sidesteps_ = 0;
};

}  // namespace outbreak
