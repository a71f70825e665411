#pragma once
// Watches the characters of the scene from frame to frame for the window: how fast each goes,
// and the moments the kit's state says something happened (a shot left the gun, a blade swung, a
// grenade left the hand, its Animator was triggered, it lost health, it died). Nothing is asked
// of the game that it does not already hold; the client only remembers what it saw last.
#include <cstdint>
#include <unordered_map>

#include "app/client/character_pose.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

class CharacterMotor;

class CharacterTracker {
 public:
  struct Tracked {
    Ref<SceneObject> object;
    CharacterAnimation animation;
    AnimationCues cues;
    uint32_t serial = 0;  // the order it was first seen in: its seed for looks
    bool seen = false;
    // What the kit said last time.
    Vec3 position{0.0f};
    double time = -1;
    int triggers = 0, loaded = 0, swings = 0;
    bool holdingGrenade = false;
    float health = 0;
    const void* item = nullptr;
    int steps = 0;    // footfalls heard so far
    bool reloadHeard = false;  // the reload going on has been heard
    int groans = -1;  // the groan beat heard last; -1: none yet
  };

  // Reads the character's state at game time `now` and brings its animation up to it.
  Tracked& Track(const SceneObject& character, const CharacterMotor& motor, double now);
  // Forgets the characters not tracked since the last sweep (removed, pooled away).
  void Sweep();
  size_t size() const { return tracked_.size(); }

 private:
  std::unordered_map<const SceneObject*, Tracked> tracked_;
  uint32_t next_ = 0;
};

}  // namespace outbreak
