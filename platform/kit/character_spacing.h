#pragma once
// How a walking character keeps out of the others. Every other living character (Actor::Living)
// stands as an upright cylinder of its body's radius (ShapeOf), and a step of the walker never
// takes it deeper into one than it stood before: it stops at arm's length, slides round a body
// it walks into at a slant, and is never carried along by one that came into it. The bodies are
// taken nearest first, whatever order the characters came in, so that a walk between two of them
// ends in the same place every time.
#include <vector>

#include "platform/engine/math.h"
#include "platform/kit/character_body.h"

namespace outbreak {

class Actor;
class SceneObject;

class BodiesAround {
 public:
  BodiesAround();

  // Gathers the living characters other than `walker` that a move of up to `reach` from `feet`
  // could touch, and at what distance each stands now.
  void Gather(const SceneObject& walker, const BodyShape& shape, Vec3 feet, float reach);
  bool empty() const { return bodies_.empty(); }

  // Moves `next`, a step on from `from`, round every gathered body it goes deeper into.
  void PushOut(Vec3 from, Vec3& next) const;
  // Whether `next` is no deeper in any gathered body than `from` is.
  bool Keeps(Vec3 from, Vec3 next) const;

 private:
  struct Body {
    Vec2 middle;  // across the ground
    float apart;  // the two radii: how close the walker's middle may come
  };
  // How close the walker may come to a body, having stood at `from`.
  static float Allowed(const Body& body, Vec3 from);

  // Room made once, so that walking allocates nothing in the thick of a horde.
  static constexpr size_t kRoom = 32;
  std::vector<Actor*> living_;
  std::vector<Body> bodies_;
};

}  // namespace outbreak
