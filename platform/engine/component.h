#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

namespace outbreak {

class SceneObject;
class Transform;
class Engine;
class Collider;
struct Collision;
struct TypeInfo;

// Hooks that cost a visit every frame or step; a class only pays for the ones it overrides.
enum : uint32_t {
  kHookFrame = 1u << 0,
  kHookPhysicsStep = 1u << 1,
  kHookAfterFrame = 1u << 2,
};

// Base of every behaviour. Hooks are empty unless a class overrides them.
class Component {
 public:
  Component() : anchor_(std::make_shared<Anchor>()) {}
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // First time the object is active in the scene (whether or not the component is enabled).
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  virtual void OnRemove() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool isActiveAndEnabled() const { return live_; }

  // Timed sequences on this component; they stop when its object is deactivated or removed.
  void StartSequence(Sequence sequence);
  void StopAllSequences();

  // Delayed calls of a registered call by name, in game time. They still run while the object
  // is inactive; removal of the component or CancelCalls drops them.
  void CallLater(std::string_view call, float seconds);
  void CallRepeating(std::string_view call, float first, float interval);
  void CancelCalls();
  void CancelCalls(std::string_view call);
  bool IsCallPending(std::string_view call) const;

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Scheduler;
  friend class FrameList;

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::shared_ptr<Anchor> anchor_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;
  bool removing_ = false;
  uint32_t hooks_ = 0;
  int32_t frameSlot_ = -1;
  int32_t physicsSlot_ = -1;
  int32_t afterFrameSlot_ = -1;
  // While its object is active in the scene: its class's list of the engine, and its place there.
  int32_t classList_ = -1;
  int32_t classSlot_ = -1;
  std::vector<uint32_t> sequences_;
};

}  // namespace outbreak
