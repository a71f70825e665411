#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// The two characters of a companion level, as templates.
struct PlayerCompanion {
  Ref<SceneObject> Player;
  Ref<SceneObject> Companion;
  static void Describe(Reflect<PlayerCompanion>& r) {
    r.about("The two characters of a companion level, as templates");
    r.field("Player", &PlayerCompanion::Player, "the player's object");
    r.field("Companion", &PlayerCompanion::Companion, "the companion's object");
  }
};

}  // namespace outbreak
