/*
 * Waits five seconds after start, then looks the player up by tag and makes Positions its child.
 */
#include "scripting/makechild.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kHandOverSeconds = 5;
}  // namespace

void makechild::OnStart() {
  CallLater("chalMeraPutt", kHandOverSeconds);
}

void makechild::chalMeraPutt() {
  // Replaces whatever Player held before; without a tagged object or Positions, nothing is moved.
  Player = Ref<SceneObject>(engine().FindWithTag("Player"));
  if (Player && Positions) Positions->SetParent(Player.get());
}

void makechild::Describe(Reflect<makechild>& r) {
  r.field("Positions", &makechild::Positions);
  r.field("Player", &makechild::Player);
  r.call("chalMeraPutt", &makechild::chalMeraPutt);
}

OUTBREAK_COMPONENT(makechild)

}  // namespace outbreak
