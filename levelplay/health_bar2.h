#pragma once
#include "levelplay/health_bar1.h"

namespace outbreak {

// A second player health bar of the scene data, the same in every respect.
class HealthBar2 : public HealthBar1 {
 public:
  static void Describe(Reflect<HealthBar2>& r) {
    r.about("A second player health bar of the scene data, the same in every respect");
    r.base<HealthBar1>();
  }
};

}  // namespace outbreak
