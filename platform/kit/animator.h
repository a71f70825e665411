#pragma once
#include <string>

#include "platform/engine/reflect.h"

namespace outbreak {

// The animation state of a model. Nothing is animated headless: triggers and played states are
// kept and written to the log, so scripts and tests can see what a character was asked to do.
class Animator : public Component {
 public:
  std::string controller;  // the animation controller, shared between models by name

  void SetTrigger(const std::string& trigger);
  void Play(const std::string& state);

  const std::string& lastTrigger() const { return lastTrigger_; }
  // Triggers set so far: a model sees a trigger set again by this going up.
  int triggerCount() const { return triggers_; }
  const std::string& state() const { return state_; }

  static void Describe(Reflect<Animator>& r);

 private:
  std::string lastTrigger_;
  int triggers_ = 0;
  std::string state_;
};

}  // namespace outbreak
