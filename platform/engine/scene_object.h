#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/transform.h"
#include "platform/engine/value.h"

namespace outbreak {

class Engine;
class SceneObject;

// An object's tag. The engine keeps the active objects of each tag at hand, so that finding by
// tag walks no tree; assigning a tag tells it.
class ObjectTag {
 public:
  ObjectTag(const ObjectTag&) = delete;
  ObjectTag& operator=(std::string_view tag);
  ObjectTag& operator=(const ObjectTag& other) { return *this = std::string_view(other.value_); }
  operator const std::string&() const { return value_; }
  const std::string& str() const { return value_; }
  friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value_ == b; }

 private:
  friend class SceneObject;
  explicit ObjectTag(SceneObject& owner) : owner_(owner) {}
  SceneObject& owner_;
  std::string value_ = "Untagged";
};

// A node of a scene: name, tag, its own active flag, parent and children, a transform and its
// components. It is active in the scene when it and every parent are active and its root is in
// the scene (templates and scenes being loaded are not).
class SceneObject {
 public:
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  ObjectTag tag{*this};
  Transform transform{*this};

  Engine& engine() const { return *engine_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag.str() == t; }
  bool inScene() const;
  bool removing() const { return removing_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  SceneObject& child(size_t i) const { return *children_[i]; }
  // Moves under a new parent (nullptr: a root of the scene), keeping the world position.
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  // A direct child by name, or a relative path "Hands/Gun"; inactive ones included.
  SceneObject* Find(std::string_view path) const;
  // "/Root/Child/Grandchild" from the top of the tree it is in.
  std::string Path() const;
  void AppendPath(std::string& out) const;
  SceneObject& root();

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  // Creates a component of a described class; its hooks run at once if the object is active.
  Component& AddComponent(const TypeInfo& type);
  Component& AddComponent(std::unique_ptr<Component> component, const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* GetComponent(const TypeInfo& type) const;

  // The answer for each class asked about lately is kept until a component joins or goes, so
  // that a component asking every frame for a sibling (or for one the object lacks) pays once.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const LookUp& l : lookUps_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (!c->removing_)
        if ((found = dynamic_cast<T*>(c.get()))) break;
    Remember(type, found);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->removing_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Calls the method registered under `message` on every component that has one. Nothing is
  // sent to an inactive object; no receiver is no error. Returns how many received it.
  int Send(std::string_view message, const Value& arg = {});
  // Every receiver has the record before Send returns, so it travels by address: a hit sent to
  // a character costs no copy on the heap.
  template <class T>
    requires(!std::is_convertible_v<T, Value>)
  int Send(std::string_view message, const T& arg) {
    return Send(message, Value::Any(&arg));
  }

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

 private:
  friend class Engine;
  friend class ObjectTag;
  explicit SceneObject(Engine& engine, std::string objectName);

  struct LookUp {
    const std::type_info* type = nullptr;
    void* found = nullptr;  // a T* for that type, or nullptr: it has none
  };
  static constexpr size_t kLookUps = 6;
  void Remember(const std::type_info* type, void* found) const;
  // Called whenever the list of components or a component's removal changes.
  void ForgetLookUps() const;
  mutable LookUp lookUps_[kLookUps];
  mutable size_t nextLookUp_ = 0;

  Engine* engine_;
  std::shared_ptr<Anchor> anchor_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool attached_ = false;  // a root that is part of the running scene
  bool persistent_ = false;
  bool removing_ = false;
  // While active in the scene: the engine's list of the objects with this tag, and the place
  // in it.
  std::vector<SceneObject*>* tagged_ = nullptr;
  size_t taggedSlot_ = 0;
};

// Switches an object of the scene data on or off; a reference the scene left empty is skipped.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace outbreak
