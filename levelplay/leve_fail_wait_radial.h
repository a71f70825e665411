#pragma once
// The five-second countdown of the failure screen: a radial image empties in game time, and
// when it is empty the listeners of `Radial` hear it (the coordinator shows the final stage).
#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace outbreak {

// Listeners of the countdown's end, each tied to the component that listens: a listener whose
// component is gone is skipped, so a static list cannot call into a scene that was unloaded.
class WaitRadial {
 public:
  void Add(Component& listener, std::function<void()> handler);
  void Remove(const Component& listener);
  void Raise() const;
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

 private:
  struct Listener {
    Ref<Component> component;
    std::function<void()> handler;
  };
  std::vector<Listener> listeners_;
};

class LeveFailWaitRadial : public Component {
 public:
  static WaitRadial Radial;

  bool stop = false;
  Ref<Image> radial;

  void OnEnable() override;
  void OnFrame() override;
  void Stop();

  static void Describe(Reflect<LeveFailWaitRadial>& r);
  static void ResetClassState() { Radial.Clear(); }
};

}  // namespace outbreak
