/*
 * Walks a list of groups in order, activating at most one per frame while few tagged enemies
 * remain.
 */
#include "enemies/delay_zombies.h"

#include "platform/engine/engine.h"

namespace outbreak {

namespace {
constexpr size_t kReleaseAtMost = 2;  // enemies left in the scene
}  // namespace

void DelayZombies::OnFrame() {
  // Once the list is used up this returns before the scene is searched for enemies.
  if (i < 0 || static_cast<size_t>(i) >= Zombies.size()) return;
  if (engine().CountWithTag("Enemies") > kReleaseAtMost) return;
  if (SceneObject* group = Zombies[static_cast<size_t>(i)].get()) group->SetActive(true);
  // Advances past an empty entry too, so a missing group costs one frame instead of blocking the
  // groups after it.
  ++i;
}

void DelayZombies::Describe(Reflect<DelayZombies>& r) {
  r.about("Releases prepared (inactive) groups of enemies one at a time: the next group comes out "
          "on the first frame in which at most two enemies are left in the scene");
  r.field("Zombies", &DelayZombies::Zombies, "the zombies it lets loose after its delay");
  r.field("i", &DelayZombies::i, "the next group");
}

OUTBREAK_COMPONENT(DelayZombies)

}  // namespace outbreak
