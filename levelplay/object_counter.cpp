/*
 * Takes the length of its list at start and from then on works on that number alone, without
 * looking at the objects.
 */
#include "levelplay/object_counter.h"

#include <climits>

#include "levelplay/game_state_manager.h"

namespace outbreak {

ObjectCounter* ObjectCounter::instence = nullptr;

void ObjectCounter::OnCreate() {
  instence = this;
}

void ObjectCounter::OnRemove() {
  if (instence == this) instence = nullptr;
}

void ObjectCounter::OnStart() {
  // The cap keeps the cast within int range.
  TotalObject =
      Object.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(Object.size());
}

void ObjectCounter::OnDecrease() {
  // With three objects the first call leaves 2 and the second leaves 1, which wins. The lower
  // bound prevents signed overflow.
  if (TotalObject > INT_MIN) TotalObject -= 1;
  if (TotalObject <= 1)
    if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
}

void ObjectCounter::Describe(Reflect<ObjectCounter>& r) {
  r.about("Counts down the objects a level is about; the level is won once one or none is left");
  r.field("Object", &ObjectCounter::Object, "the objects it counts");
  r.call("OnDecrease", &ObjectCounter::OnDecrease);
}

OUTBREAK_COMPONENT(ObjectCounter)

}  // namespace outbreak
