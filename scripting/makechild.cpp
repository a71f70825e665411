/*
 * Waits five seconds after the start, then looks up the object tagged Player and makes Positions
 * its child.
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
  // The lookup waits until the hand-over, so a player that appears during the delay is still
  // found. If either object is missing nothing is moved, and there is no second try.
  Player = Ref<SceneObject>(engine().FindWithTag("Player"));
  if (Player && Positions) Positions->SetParent(Player.get());
}

void makechild::Describe(Reflect<makechild>& r) {
  r.about("Hands a set of positions over to the player a few seconds into the level, so they "
          "follow it");
  r.field("Positions", &makechild::Positions, "goes along with the player");
  r.field("Player", &makechild::Player, "found when the positions are handed over");
  r.call("chalMeraPutt", &makechild::chalMeraPutt);
}

OUTBREAK_COMPONENT(makechild)

}  // namespace outbreak
