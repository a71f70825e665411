#pragma once
// Waiting in real time for what another process or the window system does (a program started,
// a file written, a window resized): polled until it comes, up to a limit generous enough for a
// loaded machine with two cores, never a fixed pause that assumes a speed.
#include <chrono>
#include <thread>

namespace outbreak {

// Whether `done` came true within `limit`.
template <class Fn>
bool WaitFor(Fn&& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace outbreak
