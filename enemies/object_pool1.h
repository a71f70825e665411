#pragma once
#include "enemies/template_pool.h"

namespace outbreak {

// A second pool like ObjectPool. Nothing asks its instance for objects: it makes and holds its
// copies.
class ObjectPool1 : public TemplatePool {
 public:
  static ObjectPool1* instance;

  void OnCreate() override;
  void OnRemove() override;

  static void Describe(Reflect<ObjectPool1>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
