#include "enemies/object_pool1.h"

namespace outbreak {

ObjectPool1* ObjectPool1::instance = nullptr;

void ObjectPool1::OnCreate() {
  instance = this;
}

// A pool left behind by a scene change must not be asked for objects.
void ObjectPool1::OnRemove() {
  if (instance == this) instance = nullptr;
}

void ObjectPool1::Describe(Reflect<ObjectPool1>& r) {
  r.about("A second pool like ObjectPool");
  r.base<TemplatePool>();
}

OUTBREAK_COMPONENT(ObjectPool1)

}  // namespace outbreak
