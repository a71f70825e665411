#include "bot/route.h"

#include <glm/geometric.hpp>

#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/nav/nav_path.h"
#include "platform/nav/nav_world.h"

namespace outbreak {

namespace {

Vec3 Flat(Vec3 v) { return Vec3(v.x, 0, v.z); }

constexpr double kReplanSeconds = 1.5;
constexpr float kGoalMoved = 1;      // metres the goal moves before the path is planned again
constexpr float kCornerReached = 0.4f;
constexpr double kSidestepSeconds = 0.6;
constexpr float kOnLinkEnd = 0.5f;  // metres between a corner and a link's end for it to be one
constexpr float kShortOfGoal = 2;   // metres: a path ending farther than this from the goal fell short
constexpr float kKnee = 0.5f;
constexpr float kStepDown = 0.6f;
constexpr float kGroundSamples = 1;  // metres between looks at the ground along a straight walk

// Whether a straight walk from `feet` to `goal` has ground all along and nothing knee-high in
// the way.
bool StraightWalk(Vec3 feet, Vec3 goal) {
  const Vec3 line = Flat(goal - feet);
  const float length = glm::length(line);
  if (length < 1e-3f) return true;
  const Vec3 way = line / length;
  const Vec3 knee = feet + Vec3(0, kKnee, 0);
  // Short of the goal itself: a checkpoint's box would stop the look.
  if (length > kShortOfGoal && Physics::Raycast(knee, way, length - kShortOfGoal)) return false;
  for (float along = kGroundSamples; along < length; along += kGroundSamples)
    if (!Physics::Raycast(knee + way * along, Vec3(0, -1, 0), kKnee + kStepDown)) return false;
  return true;
}

Vec3 Towards(Vec3 from, Vec3 to) {
  const Vec3 d = Flat(to - from);
  const float length = glm::length(d);
  return length > 1e-4f ? d / length : Vec3(0.0f);
}

// Whether the corners cross one of the mesh's links somewhere: a leap over a gap a zombie makes
// that a player's legs cannot.
bool TakesALink(const NavMesh& mesh, const std::vector<Vec3>& corners) {
  for (size_t i = 0; i + 1 < corners.size(); ++i)
    for (const NavMesh::Link& link : mesh.links()) {
      const bool there = glm::length(Flat(corners[i] - link.start)) < kOnLinkEnd &&
                         glm::length(Flat(corners[i + 1] - link.end)) < kOnLinkEnd;
      const bool back = glm::length(Flat(corners[i] - link.end)) < kOnLinkEnd &&
                        glm::length(Flat(corners[i + 1] - link.start)) < kOnLinkEnd;
      if (there || back) return true;
    }
  return false;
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
  // A way over a leap the player cannot make ends in a fall (the station's track pit has no way
  // out): it walks straight for the goal instead, which finds the bridge a player takes.
  if (mesh && TakesALink(*mesh, corners_)) corners_.clear();
  // A path that stops short of the goal leads to the edge nearest it, not to the way there; where
  // the goal can be walked to straight, that is the way.
  if (!corners_.empty() && glm::length(Flat(corners_.back() - goal)) > kShortOfGoal &&
      StraightWalk(feet, goal))
    corners_.clear();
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
