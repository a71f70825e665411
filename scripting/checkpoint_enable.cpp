/*
 * Publishes itself through a static pointer and, when asked, activates the one scene object it
 * refers to.
 */
#include "scripting/checkpoint_enable.h"

namespace outbreak {

checkpointEnable* checkpointEnable::instance = nullptr;

void checkpointEnable::OnRemove() {
  // A newer component may have taken the pointer over, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void checkpointEnable::EnableCheckpoint() {
  if (checkpoint) checkpoint->SetActive(true);
}

void checkpointEnable::Describe(Reflect<checkpointEnable>& r) {
  r.about("Switches on one checkpoint when a health component reaches its kill target");
  r.field("checkpoint", &checkpointEnable::checkpoint, "the checkpoint it switches on");
  r.call("EnableCheckpoint", &checkpointEnable::EnableCheckpoint);
}

OUTBREAK_COMPONENT(checkpointEnable)

}  // namespace outbreak
