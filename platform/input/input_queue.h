#pragma once
// The one way into a running game: every event of a player's hands, whoever sends it (the
// window, the driver, the bot), is pushed here and reaches the game in the order it came.
// Watchers see each event as it enters, before the game does (a recording keeps them); then
// Deliver hands the waiting events to the game's input, first in first out. The window pushes as
// the device reports and delivers once before each frame; the driver and the bot deliver at once.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/input/input_event.h"

namespace outbreak {

class InputQueue {
 public:
  using Watcher = std::function<void(const InputEvent&)>;
  using Receiver = std::function<void(const InputEvent&)>;

  // Adds a watcher; the number it returns takes it off again.
  size_t Watch(Watcher watcher);
  void Unwatch(size_t id);

  void Push(InputEvent event);
  // Every waiting event to `receiver`, in order; events pushed meanwhile wait for the next call.
  void Deliver(const Receiver& receiver);
  size_t waiting() const { return waiting_.size(); }

 private:
  std::vector<InputEvent> waiting_;
  std::vector<std::pair<size_t, Watcher>> watchers_;
  size_t nextWatcher_ = 1;
};

}  // namespace outbreak
