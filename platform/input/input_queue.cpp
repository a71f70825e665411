/*
 * Holds pushed events in a vector until Deliver empties it; watchers run inside Push itself.
 */
#include "platform/input/input_queue.h"

#include <algorithm>

namespace outbreak {

size_t InputQueue::Watch(Watcher watcher) {
  watchers_.emplace_back(nextWatcher_, std::move(watcher));
  return nextWatcher_++;
}

void InputQueue::Unwatch(size_t id) {
  std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
}

void InputQueue::Push(InputEvent event) {
  for (const auto& [id, watcher] : watchers_) watcher(event);
  waiting_.push_back(std::move(event));
}

void InputQueue::Deliver(const Receiver& receiver) {
  std::vector<InputEvent> now;
  // The swap leaves waiting_ empty, so a receiver may call Push without disturbing the loop below.
  now.swap(waiting_);
  for (const InputEvent& e : now) receiver(e);
}

}  // namespace outbreak
