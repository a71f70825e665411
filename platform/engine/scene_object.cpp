/*
 * Keeps the tree of scene objects: parents own their children, and a root is owned by one of the
 * engine's lists. SetActive and SetParent change the object's own state first, then have the
 * engine work out again who is active through UpdateHierarchy. Components are owned here too, and
 * each one added clears the small cache of look-ups that GetComponent fills.
 */
#include "platform/engine/scene_object.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace outbreak {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), anchor_(std::make_shared<Anchor>()) {}

SceneObject::~SceneObject() { anchor_->alive = false; }

ObjectTag& ObjectTag::operator=(std::string_view tag) {
  if (value_ == tag) return *this;
  const bool listed = owner_.tagged_ != nullptr;
  // The object leaves the old tag's list while value_ still holds the old tag, and joins the new
  // one after the change. An object on no list just takes the text.
  if (listed) owner_.engine_->Unlist(owner_);
  value_ = tag;
  if (listed) owner_.engine_->List(owner_);
  return *this;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->UpdateHierarchy(*this);
}

bool SceneObject::inScene() const {
  const SceneObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->attached_;
}

SceneObject& SceneObject::root() {
  SceneObject* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // Refuses a cycle: moving /A under /A/B climbs from B to A, which is this object. A null parent
  // skips the loop.
  for (SceneObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Write("SetParent refused: " + newParent->Path() + " lies under " + Path());
      return;
    }
  }
  // Position, rotation and scene membership all depend on the parents, so they are read before
  // Detach cuts the object loose.
  Vec3 worldPosition = transform.position();
  Quat worldRotation = transform.rotation();
  bool wasInScene = inScene();
  std::unique_ptr<SceneObject> self = engine_->Detach(*this);
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else if (wasInScene) {
    attached_ = true;
    engine_->roots_.push_back(std::move(self));
  } else {
    engine_->detached_.push_back(std::move(self));
  }
  if (keepWorldPosition) {
    transform.SetPosition(worldPosition);
    transform.SetRotation(worldRotation);
  }
  engine_->UpdateHierarchy(*this);
}

// "Hands/Gun" takes the child Hands, then its child Gun. Empty parts and "." are skipped, so an
// empty path gives this object. The first child of a name wins, with no return to a later namesake
// if the rest is not found below it.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const SceneObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name == part && !c->removing_) {
        next = c.get();
        break;
      }
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  std::string path;
  AppendPath(path);
  return path;
}

void SceneObject::AppendPath(std::string& out) const {
  if (parent_) parent_->AppendPath(out);
  out += '/';
  out += name;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    std::fprintf(stderr, "AddComponent: %s cannot be created by the engine\n", type.name.c_str());
    std::abort();
  }
  return AddComponent(type.create(), type);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component& c = *component;
  // Object, type and hooks are set before Activate, which may run the hooks at once.
  c.object_ = this;
  c.type_ = &type;
  c.hooks_ = type.hooks;
  components_.push_back(std::move(component));
  // A remembered "has none" may be untrue now.
  ForgetLookUps();
  if (activeInHierarchy_) engine_->Activate(c);
  return c;
}

void SceneObject::Remember(const std::type_info* type, void* found) const {
  // The slots are used in a ring: with six, the seventh class asked about replaces the first.
  lookUps_[nextLookUp_] = {type, found};
  nextLookUp_ = (nextLookUp_ + 1) % kLookUps;
}

void SceneObject::ForgetLookUps() const {
  for (LookUp& l : lookUps_) l = {};
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (!c->removing_ && c->type().IsA(type)) return c.get();
  return nullptr;
}

int SceneObject::Send(std::string_view message, const Value& arg) {
  if (!activeInHierarchy_) return 0;
  int received = 0;
  // Components added by a receiver lie past n and miss this message; the second test covers a list
  // that shrank meanwhile. Indexing survives a reallocation.
  const size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->removing_) continue;
    const CallInfo* call = c->type().FindCall(message);
    if (!call) continue;
    std::string error;
    if (call->invoke(c->type().ownerOf(c), arg, &error))
      ++received;
    else
      Log::Write("message " + std::string(message) + " to " + Path() + ": " + error);
  }
  return received;
}

}  // namespace outbreak
