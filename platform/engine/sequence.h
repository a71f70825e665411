#pragma once
// Timed sequences: C++20 coroutines that run on the component that started them.
//
//   Sequence Door::Open() {
//     co_await Wait(0.5f);       // seconds of game time
//     co_await NextFrame();
//     co_await EndOfFrame();
//     co_await Close();          // another sequence, run to its end first
//   }
//   StartSequence(Open());
//
// A sequence runs at once up to its first wait, and stops for good when its component's object
// is deactivated or removed.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace outbreak {

class Scheduler;
class AsyncOperation;

inline constexpr uint32_t kNoSlot = UINT32_MAX;

class Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    uint32_t slot = kNoSlot;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames come from blocks kept by size once a sequence ends, so that the sequences a fight
    // starts over and over (a blow, a flash) allocate nothing once one of their size has run.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it as a child on the same component; the parent goes on when the
  // child ends.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Checked once a frame after the frame updates; goes on in the first frame it holds.
struct WaitCondition {
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitCondition WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }
// Goes on once an asynchronous scene load has finished (or failed).
WaitCondition SceneLoad(std::shared_ptr<AsyncOperation> operation);

}  // namespace outbreak
