/*
 * Records the last trigger, a count of triggers and the last state asked for, and writes each
 * request to the log.
 */
#include "platform/kit/animator.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

void Animator::SetTrigger(const std::string& trigger) {
  lastTrigger_ = trigger;
  ++triggers_;
  // Built by appending to the log's own buffer, which avoids the temporary strings that chained +
  // makes in Play.
  std::string& line = Log::Scratch();
  line += "Animator ";
  line += object().name;
  line += ": trigger ";
  line += trigger;
  Log::Write(line);
}

void Animator::Play(const std::string& state) {
  state_ = state;
  Log::Write("Animator " + object().name + ": play " + state);
}

void Animator::Describe(Reflect<Animator>& r) {
  r.about("The animation state of a model");
  r.field("controller", &Animator::controller,
          "the animation controller, shared between models by name");
  r.call("SetTrigger", &Animator::SetTrigger);
  r.call("Play", &Animator::Play);
}

OUTBREAK_COMPONENT(Animator)

}  // namespace outbreak
