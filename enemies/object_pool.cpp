#include "enemies/object_pool.h"

namespace outbreak {

ObjectPool* ObjectPool::instance = nullptr;

void ObjectPool::OnCreate() {
  instance = this;
}

// A pool left behind by a scene change must not be asked for objects.
void ObjectPool::OnRemove() {
  if (instance == this) instance = nullptr;
}

void ObjectPool::Describe(Reflect<ObjectPool>& r) {
  r.about("The level's pool: waves and death rewards take their enemies and pickups from its "
          "instance");
  r.base<TemplatePool>();
}

OUTBREAK_COMPONENT(ObjectPool)

}  // namespace outbreak
