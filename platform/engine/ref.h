#pragma once
#include <memory>

namespace outbreak {

// Shared by an object or component and every reference to it; cleared when it is removed.
struct Anchor {
  bool alive = true;
};

// A weak reference to a scene object or component: reads empty once its target is removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      anchor_ = target->anchor();
      ptr_ = target;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True when it was set to something that has been removed since.
  bool expired() const { return anchor_ && !anchor_->alive; }
  void reset() {
    anchor_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Anchor> anchor_;
  T* ptr_ = nullptr;
};

}  // namespace outbreak
