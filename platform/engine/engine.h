#pragma once
// The engine of one launch: the scene's objects, the frame loop, time, sequences and calls,
// physics stepping and scene loads.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/time.h"

namespace outbreak {

// Components that take a per-frame hook, in the order they went live. Passes tolerate changes:
// what is added waits for the next pass, what is removed is skipped.
class FrameList {
 public:
  void Add(Component& c, int32_t& slot);
  void Remove(int32_t& slot);
  template <class Fn>
  void Pass(Fn&& fn) {
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = items_[i]) fn(*c);
    if (holes_) Compact();
  }
  size_t size() const { return items_.size(); }

 private:
  void Compact();
  int32_t Component::* slotMember_ = nullptr;
  std::vector<Component*> items_;
  size_t holes_ = 0;
  friend class Engine;
};

enum class FramePhase { Starts, Physics, Frame, Due, AfterFrame, Draw, Removals, Count };

struct FrameTimings {
  std::array<double, static_cast<size_t>(FramePhase::Count)> seconds{};
  int64_t frames = 0;
  static const char* Name(FramePhase phase);
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running launch.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // One frame, in this order:
  //   1. pending starts, first in first out, including those queued while draining;
  //   2. fixed physics steps for the accumulated game time: OnPhysicsStep, the physics world's
  //      step, then its trigger and collision events;
  //   3. OnFrame;
  //   4. due delayed calls and sequences waiting on time, the next frame or a condition;
  //   5. OnAfterFrame;
  //   6. drawing (onDraw), then sequences waiting for the end of the frame;
  //   7. deferred removals, then scene load progress and a pending scene activation.
  void Frame(float unscaledSeconds);
  std::function<void()> onDraw;
  const FrameTimings& timings() const { return timings_; }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }

  // Objects. A new object is a root of the scene unless a parent is given.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // An object outside the scene (a template, a scene being built): no hooks run under it.
  SceneObject& CreateDetached(std::string name);
  // Copies an object tree with its components and their fields; references inside the tree
  // point into the copy. The copy keeps the original's name.
  SceneObject& Copy(const SceneObject& original, Vec3 position, Quat rotation,
                    SceneObject* parent = nullptr);
  SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);
  // A copy outside the scene, as CreateDetached makes: a template made from another template.
  SceneObject& CopyDetached(const SceneObject& original);
  // Removal happens at the end of the frame; references read empty from then on.
  void Remove(SceneObject& object);
  void Remove(Component& component);
  void SurviveSceneLoads(SceneObject& object);

  // Templates by name ("template:Zombie" in scene files).
  void AddTemplate(std::string name, SceneObject& detachedRoot);
  SceneObject* FindTemplate(std::string_view name) const;
  void ClearTemplates();

  // Finding in the running scene: active objects only, except by path. By tag, from the lists
  // kept as objects come and go: in the order they became active, a departure's place taken by
  // the last of its tag.
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // How many FindAllWithTag would find, without building the list.
  size_t CountWithTag(std::string_view tag) const;
  SceneObject* FindPath(std::string_view path) const;  // "/Canvas/TopBar/Cash"
  // By class, from the lists kept as objects come and go (class by class, in the order the
  // classes first came; within a class as FindAllWithTag orders); with inactive objects too,
  // by a walk of the scene.
  std::vector<Component*> FindComponents(const TypeInfo& type, bool includeInactive = false) const;
  template <class T>
  T* FindComponent() const {
    for (const ClassList& list : classLists_)
      if (!list.components.empty() && dynamic_cast<T*>(list.components.front()))
        return dynamic_cast<T*>(list.components.front());
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponentsOf() const {
    std::vector<T*> out;
    for (const ClassList& list : classLists_)
      if (!list.components.empty() && dynamic_cast<T*>(list.components.front()))
        for (Component* c : list.components) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

  // Scenes. A load by name activates at the end of this frame.
  bool LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // Loads that failed to build their scene (a broken scene file) and kept the old one, and why
  // the last one failed.
  uint64_t sceneLoadFailures() const { return sceneLoadFailures_; }
  const std::string& lastSceneLoadFailure() const { return lastSceneLoadFailure_; }
  // How many scenes have been activated so far: what a scene's objects were made in.
  int sceneActivations() const { return sceneActivations_; }
  // Frames an asynchronous load takes to reach 0.9.
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

  void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
  PhysicsSystem* physics() const { return physics_; }

 private:
  friend class SceneObject;
  friend class ObjectTag;
  friend class Component;

  // Calls fn on every object of the scene, depth first, until it returns false.
  template <class Fn>
  void Walk(Fn&& fn) const {
    for (auto& root : roots_)
      if (!WalkTree(*root, fn)) return;
  }
  template <class Fn>
  static bool WalkTree(SceneObject& o, Fn& fn) {
    if (!fn(o)) return false;
    for (size_t i = 0; i < o.children_.size(); ++i)
      if (!WalkTree(*o.children_[i], fn)) return false;
    return true;
  }

  void UpdateHierarchy(SceneObject& object);
  // An object joins its tag's list as it becomes active in the scene and leaves it as it stops.
  void List(SceneObject& object);
  void Unlist(SceneObject& object);
  const std::vector<SceneObject*>* Tagged(std::string_view tag) const;
  // A component joins its class's list as its object becomes active (or it is added to an
  // active one) and leaves it as the object stops or the component goes.
  void ListComponent(Component& component);
  void UnlistComponent(Component& component);
  void Activate(Component& component);
  void GoLive(Component& component);
  void GoDead(Component& component);
  void QueueStart(Component& component);
  void RunStarts();
  void RunPhysics();
  void RunRemovals();
  void RunSceneLoads();
  void DestroyNow(std::unique_ptr<SceneObject> object);
  void ForgetComponent(Component& component);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, RefRemap& remap,
                                         std::vector<std::pair<const Component*, Component*>>& pairs);
  SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, const Vec3* position,
                        const Quat* rotation, bool detached = false);
  bool BuildScene(const std::string& name, std::unique_ptr<SceneObject>& stage);
  void ActivateScene(const std::string& name, std::unique_ptr<SceneObject> stage);

  TimeState time_;
  Scheduler scheduler_{time_};
  FrameTimings timings_;
  FrameList frameList_, physicsList_, afterFrameList_;
  std::deque<Ref<Component>> startQueue_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> detached_;
  std::unordered_map<std::string, SceneObject*> templates_;
  struct TagHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::vector<SceneObject*>, TagHash, std::equal_to<>> tagged_;
  struct ClassList {
    const TypeInfo* type = nullptr;
    std::vector<Component*> components;
  };
  std::vector<ClassList> classLists_;
  std::unordered_map<const TypeInfo*, int32_t> classListOf_;
  std::vector<Ref<SceneObject>> removeObjects_;
  std::vector<Ref<Component>> removeComponents_;
  double physicsAccumulated_ = 0;
  PhysicsSystem* physics_ = nullptr;

  std::string sceneName_;
  int sceneActivations_ = 0;
  std::string pendingScene_;
  bool sceneLoadPending_ = false;
  uint64_t sceneLoadFailures_ = 0;
  std::string lastSceneLoadFailure_;
  struct AsyncLoad {
    std::shared_ptr<AsyncOperation> operation;
    int framesDone = 0;
    std::unique_ptr<SceneObject> stage;
  };
  std::vector<AsyncLoad> asyncLoads_;
  int loadFrames_ = 3;
  Engine* previous_ = nullptr;
};

}  // namespace outbreak
