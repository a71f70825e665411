#pragma once
#include "enemies/template_pool.h"

namespace outbreak {

// The level's pool: waves and death rewards take their enemies and pickups from its instance.
class ObjectPool : public TemplatePool {
 public:
  static ObjectPool* instance;

  void OnCreate() override;
  void OnRemove() override;

  static void Describe(Reflect<ObjectPool>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
