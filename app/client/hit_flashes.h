#pragma once
// Short flashes where shots, blows and blasts land, fading over a fraction of a second of real
// time so that they show even while the game stands still.
#include <vector>

#include "app/client/world_list.h"
#include "platform/kit/hit.h"

namespace outbreak {

class HitFlashes {
 public:
  static constexpr float kHitSeconds = 0.12f;
  static constexpr float kBlastSeconds = 0.35f;

  void Add(const Hit& hit, double now);
  // Adds the flashes still alive at `now` to the see-through pass and forgets the others.
  void Gather(double now, WorldList& out);

 private:
  struct Flash {
    Vec3 position;
    double start;
    bool blast;
  };
  std::vector<Flash> flashes_;
};

}  // namespace outbreak
