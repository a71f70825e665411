#include "bot/route.h"

#include <glm/geometric.hpp>

#include "platform/nav/nav_path.h"
#include "platform/nav/nav_world.h"

namespace outbreak {

namespace {

constexpr double kReplanSeconds = 1.5;
constexpr float kGoalMoved = 1;      // metres the goal moves before the path is planned again
constexpr float kCornerReached = 0.4f;
constexpr double kSidestepSeconds = 0.6;

Vec3 Flat(Vec3 v) { return Vec3(v.x, 0, v.z); }

Vec3 Towards(Vec3 from, Vec3 to) {
  const Vec3 d = Flat(to - from);
  const float length = glm::length(d);
  return length > 1e-4f ? d / length : Vec3(0.0f);
}

}  // namespace

Route::Route() = default;
Route::~Route() = default;

void Route::Plan(Vec3 feet, Vec3 goal, double now) {
  plannedGoal_ = goal;
  plannedAt_ = now;
  corners_.clear();
  next_ = 0;
  NavWorld* world = NavWorld::Current();
  const NavMesh* mesh = world ? world->mesh() : nullptr;
  if (mesh != queryMesh_) {
    query_ = mesh ? std::make_unique<NavPathQuery>(*mesh) : nullptr;
    queryMesh_ = mesh;
  }
  if (query_) corners_ = query_->Corners(feet, goal);
}

void Route::Stuck(double now) {
  plannedAt_ = -1e9;
  sidestepUntil_ = now + kSidestepSeconds;
  ++sidesteps_;
}

Vec3 Route::Heading(Vec3 feet, Vec3 goal, double now, float arrive) {
  if (glm::length(Flat(goal - feet)) <= arrive) return Vec3(0.0f);
  if (glm::length(Flat(goal - plannedGoal_)) > kGoalMoved || now - plannedAt_ > kReplanSeconds)
    Plan(feet, goal, now);
  while (next_ < corners_.size() && glm::length(Flat(corners_[next_] - feet)) < kCornerReached)
    ++next_;
  // The path ends on the mesh; a goal standing off it (a checkpoint's box up a step) is walked
  // into straight from there.
  const Vec3 toward = next_ < corners_.size() ? Towards(feet, corners_[next_]) : Towards(feet, goal);
  if (now < sidestepUntil_) {
    // Alternate sides, so a bot stuck twice does not push into the same corner; every other
    // pair steps back as well, out of an edge it has walked into (a ramp's side, a ledge).
    const Vec3 side = sidesteps_ % 2 ? Vec3(toward.z, 0, -toward.x) : Vec3(-toward.z, 0, toward.x);
    return glm::normalize(side + toward * ((sidesteps_ / 2) % 2 ? -1.0f : 0.3f));
  }
  return toward;
}

}  // namespace outbreak
