/*
 * Schedules offplayer by name three seconds after the start, and that call completes the level
 * through the shared CompleteLevel helper.
 */
#include "scripting/ofplayer.h"

#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr float kCompleteSeconds = 3;
}  // namespace

void ofplayer::OnStart() {
  CallLater("offplayer", kCompleteSeconds);
}
void ofplayer::offplayer() {
  CompleteLevel();
}

void ofplayer::Describe(Reflect<ofplayer>& r) {
  r.about("Wins the level a few seconds after it comes on: the closing shot of a finale");
  r.call("offplayer", &ofplayer::offplayer);
}

OUTBREAK_COMPONENT(ofplayer)

}  // namespace outbreak
