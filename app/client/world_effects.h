#pragma once
// What the fight leaves in the air and on the walls, in real time so that it shows even while the
// game stands still: a flash where shots, blows and blasts land, a muzzle flash and a tracer per
// shot, dust and sparks off scenery, blood off characters, a blast's fireball, light and debris,
// and bullet holes and blood on the surfaces. Particles and marks come from fixed budgets: a long
// fight reuses the oldest instead of growing.
#include <array>
#include <cstdint>
#include <vector>

#include "app/client/world_list.h"
#include "platform/kit/hit.h"

namespace outbreak {

class WorldEffects {
 public:
  static constexpr float kHitSeconds = 0.12f;
  static constexpr float kBlastSeconds = 0.35f;
  static constexpr size_t kFlashBudget = 256;  // a crowd under fire stays a handful of instances
  static constexpr size_t kParticleBudget = 1200;
  static constexpr size_t kMarkBudget = 96;

  void Add(const Hit& hit, double now);
  // What a hit sounds like where it lands: a blast, flesh, a bullet on a wall; null for none.
  static const char* SoundOf(const Hit& hit);
  // The guns that fired since the last gather: their flashes, and tracers to what they hit.
  void Fired(const std::vector<WorldList::Muzzle>& muzzles, double now);
  // Moves the particles on to `now`, adds everything still alive to the lists (flashes, fire,
  // sparks and tracers glowing, dust, blood and debris see-through, marks solid) and forgets the
  // rest.
  // Particles nearer `eye` than a metre are left out.
  void Gather(double now, Vec3 eye, WorldList& out);
  // The brightest flash lighting the scene at `now`: where, and how strong (0: none).
  glm::vec4 Light(double now) const;

  size_t particles() const { return particles_.size(); }
  size_t marks() const { return marks_.size(); }

 private:
  struct Flash {
    Vec3 position;
    double start;
    bool blast;
  };
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size, life, gravity;
    double born;
    bool glows;
  };
  struct Mark {
    Mat4 model;
    Color color;
  };
  struct Tracer {
    Vec3 from, to;
    double start;
  };
  struct Pending {
    const SceneObject* shooter;
    Vec3 at;
  };
  void Burst(Vec3 at, Vec3 normal, int count, Color color, float speed, float size, float life,
             float gravity, double now, bool glows = false);
  void Mark(Vec3 at, Vec3 normal, float size, Color color);
  float Random();  // 0..1

  std::vector<Flash> flashes_;
  std::vector<Particle> particles_;
  std::vector<struct Mark> marks_;
  size_t nextMark_ = 0;
  std::vector<Tracer> tracers_;
  std::vector<Pending> pending_;
  double simulated_ = -1;
  uint32_t seed_ = 12345;
};

}  // namespace outbreak
