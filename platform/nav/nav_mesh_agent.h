#pragma once
#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class NavWorld;

// The link an agent stands on: where it was picked up and where it lands.
struct OffMeshLinkData {
  bool valid = false;
  Vec3 startPos{0.0f};
  Vec3 endPos{0.0f};
};

// Moves its object over the navigation mesh of the running NavWorld, in the crowd of every
// enabled agent. The object's position is the agent's feet raised by `baseOffset`; an object
// moved by game code takes its agent along.
//
// Off-mesh links: with `autoTraverseOffMeshLink` the agent crosses by itself, in straight lines
// at `speed`. Without it the agent stops where the crowd picks the link up (within about two
// radii of its start), reports `isOnOffMeshLink()` and the link's data, and leaves its object to
// game code until `CompleteOffMeshLink()` puts it on the link's end and it walks on. Either way
// `onOffMeshLinkReached` is called the step it comes onto a link, before it crosses: scene data
// hands the crossing to the object's own traversal there.
//
// A destination more than 2 m across or 4 m up or down from the mesh is refused: SetDestination
// returns false and the agent stops where it is. One on a part of the mesh the agent cannot
// reach takes it to the nearest point it can reach, where it stops. One set before the agent is on
// a mesh returns false but is kept for when it is placed. A disabled agent forgets its path and
// destination; enabled again, it stands where its object is.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 120;  // degrees per second
  float acceleration = 8;
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  float baseOffset = 0;
  bool isStopped = false;
  bool autoTraverseOffMeshLink = true;
  bool updateRotation = true;
  EventList onOffMeshLinkReached;

  static void Describe(Reflect<NavMeshAgent>& r);

  Vec3 destination() const { return destination_; }
  bool SetDestination(Vec3 target);
  // Puts the agent at the point of the mesh nearest `position`, without a path; false, and the
  // agent left as it was, when no mesh is near.
  bool Warp(Vec3 position);
  void CompleteOffMeshLink();

  bool isOnNavMesh() const;
  bool isOnOffMeshLink() const { return onLink_; }
  const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
  Vec3 velocity() const;
  // Along the rest of the path (on a link: to its end; once arrived: to where the path ended).
  float remainingDistance() const;
  // Following a path or crossing a link; false once arrived or stopped.
  bool hasPath() const;
  // A path asked for and not planned yet.
  bool pathPending() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;

  NavWorld* world_ = nullptr;
  int member_ = -1;  // place in the world's list
  int slot_ = -1;    // crowd agent; -1 while off the mesh or on a link
  Vec3 destination_{0.0f};
  bool hasDestination_ = false;
  bool arrived_ = false;
  bool stopApplied_ = false;
  bool placeFailed_ = false;
  Vec3 pathEnd_{0.0f};
  Vec3 written_{0.0f};  // where the world last put the object
  bool onLink_ = false;
  bool towardLinkEnd_ = false;
  OffMeshLinkData link_;
  Vec3 linkVelocity_{0.0f};
};

}  // namespace outbreak
