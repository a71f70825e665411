/*
 * Owns the object trees of a launch and drives them frame by frame, turning changes of activity,
 * removals and scene loads into component hooks. UpdateHierarchy is the hub: creating, copying,
 * destroying and activating scenes go through it, and it lists or unlists objects and sends
 * components through Activate, GoLive and GoDead. Hooks may call back into the engine at nearly
 * any point, so state flags are set before a hook runs and checked again after it. Removals and
 * scene loads are queued during the frame and carried out at its end, so objects are not freed
 * under a running pass.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/log.h"

namespace outbreak {

namespace {
Engine* g_current = nullptr;
}  // namespace

// ---- frame lists -------------------------------------------------------------------------

void FrameList::Add(Component& c, int32_t& slot) {
  slot = static_cast<int32_t>(items_.size());
  items_.push_back(&c);
}

// Leaves a null in place of the component, so a running Pass keeps its indices and order. A slot
// below zero means not listed, which lets GoDead call this on all three lists whatever hooks the
// component has.
void FrameList::Remove(int32_t& slot) {
  if (slot < 0) return;
  items_[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  ++holes_;
}

// Closes the holes while keeping order, and rewrites each moved component's slot through
// slotMember_. With [A, null, C], C moves to index 1 and its slot changes from 2 to 1; a stale
// slot would make a later Remove clear another entry.
void FrameList::Compact() {
  size_t out = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (Component* c = items_[i]) {
      c->*slotMember_ = static_cast<int32_t>(out);
      items_[out++] = c;
    }
  }
  items_.resize(out);
  holes_ = 0;
}

// The names stand in the order of FramePhase, so a new phase needs its name at the same position.
// Count has no entry and must not be passed.
const char* FrameTimings::Name(FramePhase phase) {
  // Each phase by what it runs; "frame" alone would read as the whole frame.
  static const char* names[] = {"starts",      "physics", "frame hooks", "due calls",
                                "after-frame", "draw",    "removals"};
  return names[static_cast<size_t>(phase)];
}

// ---- launch-wide access ------------------------------------------------------------------

Engine::Engine() {
  // Each list is told which slot field of Component it maintains, since Compact has to rewrite the
  // slots without knowing which list it serves.
  frameList_.slotMember_ = &Component::frameSlot_;
  physicsList_.slotMember_ = &Component::physicsSlot_;
  afterFrameList_.slotMember_ = &Component::afterFrameSlot_;
  // Engines nest: the newest becomes current and the destructor puts the earlier one back, so they
  // must be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  // Tear the scene down with its hooks, so that sequences and calls die before their owners.
  auto roots = std::move(roots_);
  // All roots are switched off before the first is destroyed, so OnDisable hooks in one tree can
  // still reach objects in another.
  for (auto& root : roots) root->attached_ = false, UpdateHierarchy(*root);
  for (auto& root : roots) DestroyNow(std::move(root));
  auto detached = std::move(detached_);
  for (auto& d : detached) DestroyNow(std::move(d));
  for (auto& load : asyncLoads_)
    if (load.stage) DestroyNow(std::move(load.stage));
  // Restored last, because the hooks run by the teardown above may still ask for Current().
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fprintf(stderr, "no launch is running\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// ---- activation --------------------------------------------------------------------------

void Engine::UpdateHierarchy(SceneObject& o) {
  // A child follows its parent's effective state, a root follows attached_. Detached trees have
  // neither an active parent nor attached_, so their components get no hooks.
  bool shouldBeActive = o.activeSelf_ && !o.removing_ &&
                        (o.parent_ ? o.parent_->activeInHierarchy_ : o.attached_);
  if (shouldBeActive == o.activeInHierarchy_) return;
  // Stored before any hook runs, so that a hook which toggles the object again is compared with
  // the new state and not the old one.
  o.activeInHierarchy_ = shouldBeActive;
  if (shouldBeActive)
    List(o);
  else
    Unlist(o);
  if (shouldBeActive) {
    // Goes by index and rereads the size because a hook may add components, and stops once a hook
    // has switched the object off.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i)
      Activate(*o.components_[i]);
  } else {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      UnlistComponent(c);
      // Sequences are stopped before OnDisable runs. Delayed calls are not cancelled here;
      // ForgetComponent does that when the component goes for good.
      scheduler_.StopAll(c);
      if (c.live_) GoDead(c);
    }
  }
  // Children come after the object's own components. If a hook flipped the state, the nested call
  // has already dealt with the children, and going on would work from an outdated value.
  for (size_t i = 0; i < o.children_.size(); ++i) {
    if (o.activeInHierarchy_ != shouldBeActive) break;  // a hook changed it again meanwhile
    UpdateHierarchy(*o.children_[i]);
  }
}

// Runs OnCreate once in a component's life, even when it is disabled, the first time its object is
// active. The conditions for going live are tested after it, because OnCreate may disable or
// remove the component, or switch its object off.
void Engine::Activate(Component& c) {
  if (c.removing_) return;
  ListComponent(c);
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  if (c.enabled_ && !c.live_ && !c.removing_ && c.object_->activeInHierarchy_) GoLive(c);
}

void Engine::GoLive(Component& c) {
  // Set, along with the list slots, before OnEnable, so that a component disabling itself there
  // passes through GoDead properly. The check after the hook then keeps it out of the start queue.
  c.live_ = true;
  if (c.hooks_ & kHookFrame) frameList_.Add(c, c.frameSlot_);
  if (c.hooks_ & kHookPhysicsStep) physicsList_.Add(c, c.physicsSlot_);
  if (c.hooks_ & kHookAfterFrame) afterFrameList_.Add(c, c.afterFrameSlot_);
  c.OnEnable();
  if (c.live_ && !c.started_) QueueStart(c);
}

void Engine::GoDead(Component& c) {
  c.live_ = false;
  frameList_.Remove(c.frameSlot_);
  physicsList_.Remove(c.physicsSlot_);
  afterFrameList_.Remove(c.afterFrameSlot_);
  c.OnDisable();
}

void Engine::QueueStart(Component& c) {
  // The flag keeps a component from being queued twice when it is switched off and on again before
  // its start.
  if (c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void Engine::RunStarts() {
  // Components switched on by a start step join the back of the queue, after those waiting.
  while (!startQueue_.empty()) {
    Component* c = startQueue_.front().get();
    startQueue_.pop_front();
    if (!c) continue;
    // Cleared before the test, so a component that is off when its turn comes is dropped here and
    // queued again by its next GoLive.
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    // Marked before the hook, so that switching the component off and on inside OnStart does not
    // queue a second start.
    c->started_ = true;
    c->OnStart();
  }
}

// ---- the frame ---------------------------------------------------------------------------

void Engine::Frame(float unscaledSeconds) {
  using Clock = std::chrono::steady_clock;
  auto mark = Clock::now();
  // Adds the time since the previous lap to the phase just finished. The sums run over all frames;
  // dividing by timings_.frames gives an average.
  auto lap = [&](FramePhase phase) {
    auto now = Clock::now();
    timings_.seconds[static_cast<size_t>(phase)] += std::chrono::duration<double>(now - mark).count();
    mark = now;
  };

  ++time_.frame;
  time_.unscaledDelta = unscaledSeconds;
  // Game time is scaled, unscaled time is not: at a timeScale of 0.5, a frame of 0.02 s moves time
  // by 0.01 and unscaledTime by 0.02.
  time_.delta = unscaledSeconds * time_.timeScale;
  time_.time += time_.delta;
  time_.unscaledTime += unscaledSeconds;

  RunStarts();
  lap(FramePhase::Starts);
  RunPhysics();
  lap(FramePhase::Physics);
  // A component that went live after RunStarts may already be listed but has not started, so its
  // frame hooks wait until its OnStart has run in the next frame.
  frameList_.Pass([](Component& c) {
    if (c.started_) c.OnFrame();
  });
  lap(FramePhase::Frame);
  scheduler_.RunDue();
  lap(FramePhase::Due);
  afterFrameList_.Pass([](Component& c) {
    if (c.started_) c.OnAfterFrame();
  });
  lap(FramePhase::AfterFrame);
  if (onDraw) onDraw();
  scheduler_.RunEndOfFrame();
  lap(FramePhase::Draw);
  // Removals go before scene loads, so a persistent root removed in this frame is gone before
  // ActivateScene sorts out which roots to keep.
  RunRemovals();
  RunSceneLoads();
  lap(FramePhase::Removals);
  ++timings_.frames;
}

// Spends the accumulated game time in whole fixed steps and carries the rest over. If the step
// were 0.02 s, a frame of 0.05 s would run two steps and leave 0.01 s for the next frame. A frame
// may run no step at all.
void Engine::RunPhysics() {
  physicsAccumulated_ += time_.delta;
  const float frameDelta = time_.delta;
  // The small tolerance lets a step run when rounding leaves the sum just short of it; the
  // remainder can then be slightly below zero.
  while (physicsAccumulated_ + 1e-7 >= kFixedStep) {
    physicsAccumulated_ -= kFixedStep;
    time_.inPhysicsStep = true;
    // Hooks and event handlers read the fixed step as delta while a step runs. The frame's own
    // value is put back afterwards for OnFrame and what follows.
    time_.delta = kFixedStep;
    physicsList_.Pass([](Component& c) {
      if (c.started_) c.OnPhysicsStep();
    });
    if (physics_) {
      physics_->Step(kFixedStep);
      physics_->DeliverEvents();
    }
    time_.inPhysicsStep = false;
    time_.delta = frameDelta;
  }
}

// ---- objects -----------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name)));
  SceneObject& ref = *o;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(std::move(o));
  } else {
    o->attached_ = true;
    roots_.push_back(std::move(o));
  }
  // Called once the object is linked in, since its state depends on its parent or on attached_.
  UpdateHierarchy(ref);
  return ref;
}

SceneObject& Engine::CreateDetached(std::string name) {
  std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name)));
  SceneObject& ref = *o;
  detached_.push_back(std::move(o));
  return ref;
}

// Takes the owning pointer out of whichever list holds the object: its parent's children, the
// roots, the detached trees or the stage of an asynchronous load. Runs no hooks and returns null
// if none holds it; DestroyNow accepts that.
std::unique_ptr<SceneObject> Engine::Detach(SceneObject& o) {
  auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &o) {
        std::unique_ptr<SceneObject> out = std::move(*it);
        list.erase(it);
        return out;
      }
    }
    return nullptr;
  };
  std::unique_ptr<SceneObject> out;
  if (o.parent_) {
    out = take(o.parent_->children_);
    o.parent_ = nullptr;
  } else if (o.attached_) {
    out = take(roots_);
  } else {
    out = take(detached_);
    if (!out)
      for (auto& load : asyncLoads_)
        if (load.stage.get() == &o) out = std::move(load.stage);
  }
  o.attached_ = false;
  return out;
}

// Builds the bare tree without running hooks or copying component fields. It records each original
// and its copy in remap, and each component pair in pairs, for CopyTree to use. Objects and
// components being removed are left out.
std::unique_ptr<SceneObject> Engine::CloneTree(
    const SceneObject& original, RefRemap& remap,
    std::vector<std::pair<const Component*, Component*>>& pairs) {
  std::unique_ptr<SceneObject> copy(new SceneObject(*this, original.name));
  copy->tag = original.tag;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform.localPosition = original.transform.localPosition;
  copy->transform.localRotation = original.transform.localRotation;
  copy->transform.localScale = original.transform.localScale;
  remap[&original] = copy.get();
  for (auto& c : original.components_) {
    if (c->removing_) continue;
    // A type without a create function is logged and skipped, and the rest of the tree is still
    // copied.
    if (!c->type().create) {
      Log::Write("copy of " + original.Path() + ": " + c->type().name + " cannot be copied");
      continue;
    }
    std::unique_ptr<Component> cc = c->type().create();
    cc->object_ = copy.get();
    cc->type_ = c->type_;
    cc->hooks_ = c->hooks_;
    cc->enabled_ = c->enabled_;
    remap[c.get()] = cc.get();
    pairs.emplace_back(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
    copy->ForgetLookUps();
  }
  for (auto& child : original.children_) {
    if (child->removing_) continue;
    std::unique_ptr<SceneObject> cc = CloneTree(*child, remap, pairs);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

namespace {
// Returns the number of components and adds the objects to the caller's counter, which must start
// at zero. A root with 2 components and one child with 3 gives 5 and 2, so CopyTree reserves 7
// remap entries.
size_t ComponentsIn(const SceneObject& o, size_t* objects) {
  ++*objects;
  size_t n = o.components().size();
  for (auto& child : o.children()) n += ComponentsIn(*child, objects);
  return n;
}
}  // namespace

SceneObject& Engine::CopyTree(const SceneObject& original, SceneObject* parent,
                              const Vec3* position, const Quat* rotation, bool detached) {
  size_t objects = 0;
  size_t components = ComponentsIn(original, &objects);
  RefRemap remap;
  remap.reserve(objects + components);
  std::vector<std::pair<const Component*, Component*>> pairs;
  pairs.reserve(components);
  std::unique_ptr<SceneObject> copy = CloneTree(original, remap, pairs);
  // Fields are copied once every object and component of the copy exists, so that references
  // into the tree can be pointed at their copies.
  for (auto& [src, dst] : pairs) {
    const TypeInfo& type = src->type();
    void* from = type.ownerOf(const_cast<Component*>(src));
    void* to = type.ownerOf(dst);
    for (const FieldInfo& f : type.fields) f.type->copy(f.address(from), f.address(to), remap);
  }
  SceneObject& ref = *copy;
  // A detached copy returns before placement and UpdateHierarchy, so position and rotation have no
  // effect on it.
  if (detached) {
    detached_.push_back(std::move(copy));
    return ref;
  }
  if (parent) {
    copy->parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    copy->attached_ = true;
    roots_.push_back(std::move(copy));
  }
  // Placed before its hooks run, so that creation sees where it stands.
  if (position) ref.transform.SetPosition(*position);
  if (rotation) ref.transform.SetRotation(*rotation);
  UpdateHierarchy(ref);
  return ref;
}

SceneObject& Engine::Copy(const SceneObject& original, SceneObject* parent) {
  return CopyTree(original, parent, nullptr, nullptr);
}

SceneObject& Engine::CopyDetached(const SceneObject& original) {
  return CopyTree(original, nullptr, nullptr, nullptr, true);
}

SceneObject& Engine::Copy(const SceneObject& original, Vec3 position, Quat rotation,
                          SceneObject* parent) {
  return CopyTree(original, parent, &position, &rotation);
}

void Engine::Remove(SceneObject& o) {
  if (o.removing_) return;
  // Queued as a reference, not a pointer: the object may be destroyed with its parent before its
  // turn, and the reference then reads empty.
  removeObjects_.emplace_back(&o);
}

void Engine::Remove(Component& c) {
  if (c.removing_) return;
  removeComponents_.emplace_back(&c);
}

// Ends a component's life while its memory is still there: off the lists, sequences and calls
// stopped, then OnDisable if live and OnRemove if it was ever created. The anchor is marked dead
// last, so references to the component still work inside those hooks.
void Engine::ForgetComponent(Component& c) {
  UnlistComponent(c);
  scheduler_.StopAll(c);
  scheduler_.CancelCalls(c, {});
  if (c.live_) GoDead(c);
  if (c.created_ && !c.removing_) {
    // Set before OnRemove, so that a repeated call cannot run the hook twice.
    c.removing_ = true;
    c.object_->ForgetLookUps();
    c.OnRemove();
  }
  c.removing_ = true;
  c.object_->ForgetLookUps();
  scheduler_.StopAll(c);  // OnRemove may have started one
  c.anchor_->alive = false;
}

void Engine::DestroyNow(std::unique_ptr<SceneObject> o) {
  if (!o) return;
  o->removing_ = true;
  // With removing_ set this switches off the whole subtree, so the OnDisable hooks below run
  // before the first OnRemove. Components then go from the parent down to the children.
  UpdateHierarchy(*o);
  for (auto& c : o->components_) ForgetComponent(*c);
  for (auto& child : o->children_) DestroyNow(std::move(child));
  o->anchor_->alive = false;
  // Template entries do not own their objects, so entries naming this one are emptied and
  // FindTemplate returns null instead of a dangling pointer.
  for (auto& [name, t] : templates_)
    if (t == o.get()) t = nullptr;
}

void Engine::RunRemovals() {
  // Repeats until both queues are empty, because OnDisable and OnRemove may queue more removals.
  // Each batch is moved out first, so that hooks can append without disturbing the loop.
  while (!removeComponents_.empty() || !removeObjects_.empty()) {
    auto components = std::move(removeComponents_);
    removeComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      SceneObject& o = c->object();
      ForgetComponent(*c);
      auto& list = o.components_;
      // The position is looked up after the hooks have run, as they may have changed the component
      // list.
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          list.erase(it);
          o.ForgetLookUps();
          break;
        }
    }
    auto objects = std::move(removeObjects_);
    removeObjects_.clear();
    for (auto& ref : objects) {
      SceneObject* o = ref.get();
      if (!o || o->removing_) continue;
      DestroyNow(Detach(*o));
    }
  }
}

void Engine::SurviveSceneLoads(SceneObject& o) {
  // The mark goes on the root, because ActivateScene keeps or drops whole root trees.
  o.root().persistent_ = true;
}

void Engine::AddTemplate(std::string name, SceneObject& detachedRoot) {
  templates_[std::move(name)] = &detachedRoot;
}

SceneObject* Engine::FindTemplate(std::string_view name) const {
  auto it = templates_.find(std::string(name));
  return it == templates_.end() ? nullptr : it->second;
}

void Engine::ClearTemplates() {
  // If two names share one object, destroying it through the first empties the second entry as
  // well, so it is not destroyed twice.
  for (auto& [name, t] : templates_)
    if (t) DestroyNow(Detach(*t));
  templates_.clear();
}

// ---- finding -----------------------------------------------------------------------------

void Engine::List(SceneObject& o) {
  if (o.tagged_) return;
  auto it = tagged_.find(o.tag.str());
  if (it == tagged_.end()) it = tagged_.emplace(o.tag.str(), std::vector<SceneObject*>()).first;
  // The pointer to the list stays valid as other tags are added, since unordered_map does not move
  // its elements when it rehashes. Unlist relies on it and does not look at the tag again.
  o.tagged_ = &it->second;
  o.taggedSlot_ = it->second.size();
  it->second.push_back(&o);
}

// Removes in constant time by moving the last entry into the gap: taking A out of [A, B, C] gives
// [C, B] and C gets slot 0. If the object is itself the last, it is written over itself and
// popped.
void Engine::Unlist(SceneObject& o) {
  if (!o.tagged_) return;
  std::vector<SceneObject*>& list = *o.tagged_;
  SceneObject* last = list.back();
  list[o.taggedSlot_] = last;
  last->taggedSlot_ = o.taggedSlot_;
  list.pop_back();
  o.tagged_ = nullptr;
}

// Returns null for an unknown tag and for an emptied list alike, so callers may use front() on any
// list they get.
const std::vector<SceneObject*>* Engine::Tagged(std::string_view tag) const {
  auto it = tagged_.find(tag);
  return it == tagged_.end() || it->second.empty() ? nullptr : &it->second;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  const auto* list = Tagged(tag);
  return list ? list->front() : nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
  const auto* list = Tagged(tag);
  // Hands out a copy, so the caller can deactivate objects while going through the result.
  return list ? *list : std::vector<SceneObject*>();
}

size_t Engine::CountWithTag(std::string_view tag) const {
  const auto* list = Tagged(tag);
  return list ? list->size() : 0;
}

// Needs a leading slash. For "/Canvas/TopBar/Cash" the root must be named "Canvas" and Find gets
// "TopBar/Cash". Roots may share a name, so the search goes on to the next when one lacks the
// rest.
SceneObject* Engine::FindPath(std::string_view path) const {
  if (path.empty() || path[0] != '/') return nullptr;
  path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view top = path.substr(0, slash);
  for (auto& root : roots_) {
    if (root->name != top || root->removing_) continue;
    if (slash == std::string_view::npos) return root.get();
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Engine::ListComponent(Component& c) {
  if (c.classList_ >= 0) return;
  auto it = classListOf_.find(c.type_);
  if (it == classListOf_.end()) {
    it = classListOf_.emplace(c.type_, static_cast<int32_t>(classLists_.size())).first;
    classLists_.push_back({c.type_, {}});
  }
  std::vector<Component*>& list = classLists_[static_cast<size_t>(it->second)].components;
  // Stored as an index, not a pointer, because classLists_ may reallocate when a new class
  // arrives.
  c.classList_ = it->second;
  c.classSlot_ = static_cast<int32_t>(list.size());
  list.push_back(&c);
}

void Engine::UnlistComponent(Component& c) {
  if (c.classList_ < 0) return;
  std::vector<Component*>& list = classLists_[static_cast<size_t>(c.classList_)].components;
  Component* last = list.back();
  list[static_cast<size_t>(c.classSlot_)] = last;
  last->classSlot_ = c.classSlot_;
  list.pop_back();
  c.classList_ = c.classSlot_ = -1;
}

// The quick way matches whole lists by IsA, so asking for a base class also finds derived ones.
// Activate lists components before looking at enabled_, so disabled components on active objects
// are included.
std::vector<Component*> Engine::FindComponents(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> out;
  if (!includeInactive) {
    for (const ClassList& list : classLists_)
      if (list.type->IsA(type))
        out.insert(out.end(), list.components.begin(), list.components.end());
    return out;
  }
  Walk([&](SceneObject& o) {
    for (auto& c : o.components_)
      if (!c->removing_ && c->type().IsA(type)) out.push_back(c.get());
    return true;
  });
  return out;
}

// ---- scenes ------------------------------------------------------------------------------

bool Engine::LoadScene(std::string_view name) {
  if (!SceneRegistry::Find(name)) {
    Log::Write("scene '" + std::string(name) + "' is not known");
    return false;
  }
  // One name is held: a second call in the same frame replaces the first, while an unknown name
  // leaves an earlier request standing.
  pendingScene_ = std::string(name);
  sceneLoadPending_ = true;
  return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene = std::string(name);
  if (!SceneRegistry::Find(name)) {
    Log::Write("scene '" + std::string(name) + "' is not known");
    // A failed operation is returned but not queued, so its progress will not move; callers have
    // to look at failed.
    op->failed = true;
    return op;
  }
  asyncLoads_.push_back({op, 0, nullptr});
  return op;
}

// Builds the scene under a stage object outside the running scene, so no component hooks run yet.
// The caller's stage is filled on success; on failure the partial tree is destroyed, the error
// kept and the running scene left alone.
bool Engine::BuildScene(const std::string& name, std::unique_ptr<SceneObject>& stage) {
  const SceneBuilder* builder = SceneRegistry::Find(name);
  std::unique_ptr<SceneObject> s(new SceneObject(*this, "scene " + name));
  std::string error;
  if (!builder || !(*builder)(name, *this, *s, &error)) {
    lastSceneLoadFailure_ = error.empty() ? "unknown scene" : error;
    ++sceneLoadFailures_;
    Log::Write("scene '" + name + "' not loaded: " + lastSceneLoadFailure_);
    DestroyNow(std::move(s));
    return false;
  }
  stage = std::move(s);
  return true;
}

void Engine::ActivateScene(const std::string& name, std::unique_ptr<SceneObject> stage) {
  std::vector<std::unique_ptr<SceneObject>> old;
  std::vector<std::unique_ptr<SceneObject>> kept;
  // Persistent roots are carried over with their state untouched and stand ahead of the new
  // scene's roots.
  for (auto& root : roots_) (root->persistent_ ? kept : old).push_back(std::move(root));
  roots_ = std::move(kept);
  for (auto& root : old) root->attached_ = false, UpdateHierarchy(*root);
  for (auto& root : old) DestroyNow(std::move(root));

  sceneName_ = name;
  ++sceneActivations_;
  std::vector<SceneObject*> fresh;
  for (auto& root : stage->children_) {
    root->parent_ = nullptr;
    root->attached_ = true;
    fresh.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  stage->children_.clear();
  DestroyNow(std::move(stage));
  // Runs after all new roots are in roots_, so an OnCreate hook can find the others by path. It
  // goes through fresh because hooks may add roots and make roots_ reallocate.
  for (SceneObject* root : fresh) UpdateHierarchy(*root);
}

void Engine::RunSceneLoads() {
  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    AsyncLoad& load = asyncLoads_[i];
    AsyncOperation& op = *load.operation;
    if (op.progress < 0.9f) {
      ++load.framesDone;
      if (load.framesDone < loadFrames_) {
        // With the default of 3 frames, progress reads 0.3, then 0.6; the third frame builds the
        // scene and sets 0.9. There it waits, stage in hand, until allowSceneActivation is set.
        op.progress = 0.9f * static_cast<float>(load.framesDone) / static_cast<float>(loadFrames_);
        continue;
      }
      if (!BuildScene(op.scene, load.stage)) {
        op.failed = true;
        // Stepping i back makes the loop visit the entry that slid into this place. At index 0 it
        // wraps around and the loop's increment brings it back to 0.
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i--));
        continue;
      }
      op.progress = 0.9f;
    }
    if (op.allowSceneActivation) {
      std::unique_ptr<SceneObject> stage = std::move(load.stage);
      // Holds the operation beyond the erase, which invalidates load and may drop the last other
      // reference.
      auto keep = load.operation;
      asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
      ActivateScene(keep->scene, std::move(stage));
      keep->progress = 1.0f;
      keep->isDone = true;
      // A waiting LoadScene request is also left for the next frame, as its flag has not been
      // cleared.
      return;  // one activation per frame
    }
  }
  if (sceneLoadPending_) {
    // Cleared before activation, so that a LoadScene made by the new scene's hooks stays pending
    // for the next frame. A failed build is not tried again.
    sceneLoadPending_ = false;
    std::unique_ptr<SceneObject> stage;
    if (BuildScene(pendingScene_, stage)) ActivateScene(pendingScene_, std::move(stage));
  }
}

}  // namespace outbreak
