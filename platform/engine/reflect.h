#pragma once
// Reflection: every component and record class describes its fields and calls once, and the same
// table serves scene files, template copies, calls by name, messages and the headless driver.
//
//   void GameStateManager::Describe(Reflect<GameStateManager>& r) {
//     r.about("The one coordinator of a running level");
//     r.field("levelCash", &GameStateManager::levelCash, "cash the level pays when won");
//     r.call("RetryButton", &GameStateManager::RetryButton);
//   }
//   OUTBREAK_COMPONENT(GameStateManager)   // in the .cpp: registers it under its class name
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event_list.h"
#include "platform/engine/value.h"

namespace outbreak {

struct TypeInfo;
template <class T>
class Reflect;

// Source object/component -> its copy, for re-pointing references inside a copied template.
using RefRemap = std::unordered_map<const void*, void*>;

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  const std::string* NameOf(int value) const;
  bool Parse(std::string_view name, int* out) const;
};

// Enumerations that appear in fields name their values once:
//   OUTBREAK_ENUM(GamePlayType, {"Player", 0}, {"PlayerWithCompanion", 1})
template <class E>
const EnumInfo* EnumInfoOf();
// The enumeration is known by its own name, without the namespace it was given with.
inline std::string EnumBareName(std::string_view qualified) {
  size_t colons = qualified.rfind("::");
  return std::string(colons == std::string_view::npos ? qualified : qualified.substr(colons + 2));
}
#define OUTBREAK_ENUM(E, ...)                                                        \
  template <>                                                                        \
  inline const ::outbreak::EnumInfo* ::outbreak::EnumInfoOf<E>() {                   \
    static const ::outbreak::EnumInfo info{::outbreak::EnumBareName(#E), {__VA_ARGS__}}; \
    return &info;                                                                    \
  }

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  Enum,
  ObjectRef,     // Ref<SceneObject>: a scene object or a template
  ComponentRef,  // Ref<SomeComponent>
  List,          // std::vector<...>
  Record,        // a plain described struct
  Events,        // EventList: a button's click list
};

// How to read, write and copy one field's storage, whatever its C++ type.
struct FieldType {
  FieldKind kind;
  const EnumInfo* enumInfo = nullptr;
  const TypeInfo& (*target)() = nullptr;  // ComponentRef: the class referred to; Record: the record
  const FieldType* element = nullptr;     // List
  Value (*get)(const void* addr) = nullptr;          // leaves and Enum
  bool (*set)(void* addr, const Value& v) = nullptr;  // leaves and Enum; false on a wrong type
  size_t (*size)(const void* addr) = nullptr;         // List
  void* (*at)(void* addr, size_t i) = nullptr;        // List
  void (*resize)(void* addr, size_t n) = nullptr;     // List
  void (*copy)(const void* src, void* dst, const RefRemap& remap) = nullptr;
  std::string Describe() const;
};

struct FieldInfo {
  std::string name;
  const FieldType* type;
  std::function<void*(void* owner)> address;
  std::string about;  // what the field is for, for the reference and editors; may be empty
};

struct CallInfo {
  std::string name;
  bool takesArg = false;
  // The argument is a scene object: scene data gives it as a path.
  bool argIsObject = false;
  // Calls the method on the owner (the described class's object); false and a reason when the
  // argument does not fit.
  std::function<bool(void* owner, const Value& arg, std::string* error)> invoke;
};

struct TypeInfo {
  std::string name;
  std::string about;  // what the class is for, for the reference; may be empty
  const std::type_info* cppType = nullptr;
  const TypeInfo* base = nullptr;
  bool isComponent = false;
  uint32_t hooks = 0;
  std::function<std::unique_ptr<Component>()> create;  // components only
  void* (*ownerOf)(Component*) = nullptr;              // component -> owner address for fields
  Component* (*instance)() = nullptr;                  // the class's shared `instance`, if it has one
  // A record made with its defaults, for the tools that show them; null for a class without a
  // default constructor.
  std::shared_ptr<void> (*makeRecord)() = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<CallInfo> calls;

  const FieldInfo* FindField(std::string_view field) const;
  const CallInfo* FindCall(std::string_view call) const;
  bool IsA(const TypeInfo& other) const;
};

// Class names -> types, filled by OUTBREAK_COMPONENT / OUTBREAK_RECORD at start-up.
class TypeRegistry {
 public:
  static void Add(const TypeInfo& type);
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
  // Class-wide members go back to their initial values at every launch.
  static void AddLaunchReset(void (*reset)());
  static void ResetClassState();
};

template <class T>
const TypeInfo& TypeOf();

namespace reflect_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
concept Described = requires(Reflect<T>& r) { T::Describe(r); };

bool CheckArgument(const Value& v, std::string* error, const char* wanted);
// A class's own name without its namespaces, until it registers under the name it chooses:
// records that nobody registers are named this way in messages and references.
std::string BareTypeName(const std::type_info& type);

// Value -> C++ argument or field value.
template <class A>
bool FromValue(const Value& v, A* out) {
  if constexpr (std::is_same_v<A, bool>) {
    return v.ToBool(out);
  } else if constexpr (std::is_enum_v<A>) {
    int i = 0;
    if (!v.ToInt(&i)) return false;
    *out = static_cast<A>(i);
    return true;
  } else if constexpr (std::is_integral_v<A>) {
    int i = 0;
    if (!v.ToInt(&i)) return false;
    *out = static_cast<A>(i);
    return true;
  } else if constexpr (std::is_floating_point_v<A>) {
    float f = 0;
    if (!v.ToFloat(&f)) return false;
    *out = static_cast<A>(f);
    return true;
  } else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, Vec2> ||
                       std::is_same_v<A, Vec3> || std::is_same_v<A, Color>) {
    if (auto* p = v.as<A>()) {
      *out = *p;
      return true;
    }
    if constexpr (std::is_same_v<A, Vec3>) {
      if (auto* p2 = v.as<Vec2>()) {
        *out = Vec3(p2->x, p2->y, 0);
        return true;
      }
    }
    return false;
  } else if constexpr (std::is_same_v<A, Ref<SceneObject>>) {
    if (v.empty()) {
      *out = {};
      return true;
    }
    if (auto* p = v.as<Ref<SceneObject>>()) {
      *out = *p;
      return true;
    }
    return false;
  } else if constexpr (std::is_same_v<A, SceneObject*>) {
    Ref<SceneObject> r;
    if (!FromValue(v, &r)) return false;
    *out = r.get();
    return true;
  } else if constexpr (IsRef<A>::value) {
    using Target = typename IsRef<A>::Target;
    if (v.empty()) {
      *out = {};
      return true;
    }
    auto* p = v.as<Ref<Component>>();
    if (!p) return false;
    if (!p->get()) {
      *out = {};
      return true;
    }
    auto* t = dynamic_cast<Target*>(p->get());
    if (!t) return false;
    *out = Ref<Target>(t);
    return true;
  } else if constexpr (std::is_pointer_v<A> &&
                       std::is_base_of_v<Component, std::remove_pointer_t<A>>) {
    Ref<std::remove_pointer_t<A>> r;
    if (!FromValue(v, &r)) return false;
    *out = r.get();
    return true;
  } else {
    auto* any = v.as<std::any>();
    if (!any) return false;
    if (auto* p = std::any_cast<A>(any)) {
      *out = *p;
      return true;
    }
    // A message's record, lent by its sender for the length of the call.
    if (auto* lent = std::any_cast<const A*>(any); lent && *lent) {
      *out = **lent;
      return true;
    }
    return false;
  }
}

template <class F>
const FieldType& FieldTypeOf();

template <class F>
FieldType MakeLeaf(FieldKind kind) {
  FieldType t{kind};
  t.get = [](const void* a) { return Value(*static_cast<const F*>(a)); };
  t.set = [](void* a, const Value& v) { return FromValue(v, static_cast<F*>(a)); };
  t.copy = [](const void* s, void* d, const RefRemap&) {
    *static_cast<F*>(d) = *static_cast<const F*>(s);
  };
  return t;
}

void CopyEvents(const EventList& src, EventList& dst, const RefRemap& remap);
Ref<SceneObject> RemapObject(const Ref<SceneObject>& ref, const RefRemap& remap);
Component* RemapComponent(Component* c, const RefRemap& remap);

template <class F>
FieldType BuildFieldType() {
  if constexpr (std::is_same_v<F, bool>) {
    return MakeLeaf<F>(FieldKind::Bool);
  } else if constexpr (std::is_enum_v<F>) {
    FieldType t{FieldKind::Enum};
    t.enumInfo = EnumInfoOf<F>();
    t.get = [](const void* a) { return Value(static_cast<int>(*static_cast<const F*>(a))); };
    t.set = [](void* a, const Value& v) { return FromValue(v, static_cast<F*>(a)); };
    t.copy = [](const void* s, void* d, const RefRemap&) {
      *static_cast<F*>(d) = *static_cast<const F*>(s);
    };
    return t;
  } else if constexpr (std::is_same_v<F, int>) {
    return MakeLeaf<F>(FieldKind::Int);
  } else if constexpr (std::is_same_v<F, float>) {
    return MakeLeaf<F>(FieldKind::Float);
  } else if constexpr (std::is_same_v<F, std::string>) {
    return MakeLeaf<F>(FieldKind::String);
  } else if constexpr (std::is_same_v<F, Vec2>) {
    return MakeLeaf<F>(FieldKind::Vec2);
  } else if constexpr (std::is_same_v<F, Vec3>) {
    return MakeLeaf<F>(FieldKind::Vec3);
  } else if constexpr (std::is_same_v<F, Color>) {
    return MakeLeaf<F>(FieldKind::Color);
  } else if constexpr (std::is_same_v<F, Ref<SceneObject>>) {
    FieldType t = MakeLeaf<F>(FieldKind::ObjectRef);
    t.copy = [](const void* s, void* d, const RefRemap& remap) {
      *static_cast<F*>(d) = RemapObject(*static_cast<const F*>(s), remap);
    };
    return t;
  } else if constexpr (IsRef<F>::value) {
    using Target = typename IsRef<F>::Target;
    static_assert(std::is_base_of_v<Component, Target>, "Ref fields hold objects or components");
    FieldType t{FieldKind::ComponentRef};
    t.target = &TypeOf<Target>;
    t.get = [](const void* a) {
      return Value(Ref<Component>(static_cast<const F*>(a)->get()));
    };
    t.set = [](void* a, const Value& v) { return FromValue(v, static_cast<F*>(a)); };
    t.copy = [](const void* s, void* d, const RefRemap& remap) {
      Target* src = static_cast<const F*>(s)->get();
      *static_cast<F*>(d) = Ref<Target>(static_cast<Target*>(RemapComponent(src, remap)));
    };
    return t;
  } else if constexpr (std::is_same_v<F, EventList>) {
    FieldType t{FieldKind::Events};
    t.copy = [](const void* s, void* d, const RefRemap& remap) {
      CopyEvents(*static_cast<const EventList*>(s), *static_cast<EventList*>(d), remap);
    };
    return t;
  } else if constexpr (IsVector<F>::value) {
    using E = typename IsVector<F>::Element;
    static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for a list of flags");
    FieldType t{FieldKind::List};
    t.element = &FieldTypeOf<E>();
    t.size = [](const void* a) { return static_cast<const F*>(a)->size(); };
    t.at = [](void* a, size_t i) -> void* { return &(*static_cast<F*>(a))[i]; };
    t.resize = [](void* a, size_t n) { static_cast<F*>(a)->resize(n); };
    t.copy = [](const void* s, void* d, const RefRemap& remap) {
      const F& src = *static_cast<const F*>(s);
      F& dst = *static_cast<F*>(d);
      dst.resize(src.size());
      const FieldType& et = FieldTypeOf<E>();
      for (size_t i = 0; i < src.size(); ++i) et.copy(&src[i], &dst[i], remap);
    };
    return t;
  } else {
    static_assert(Described<F>, "a field's type must be a value, a Ref, a list or a described record");
    FieldType t{FieldKind::Record};
    t.target = &TypeOf<F>;
    t.copy = [](const void* s, void* d, const RefRemap& remap) {
      const TypeInfo& info = TypeOf<F>();
      for (const FieldInfo& f : info.fields) {
        f.type->copy(f.address(const_cast<void*>(s)), f.address(d), remap);
      }
    };
    return t;
  }
}

template <class F>
const FieldType& FieldTypeOf() {
  static const FieldType type = BuildFieldType<F>();
  return type;
}

template <class T>
uint32_t HookMaskOf() {
  uint32_t m = 0;
  using C = Component;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (C::*)()>) m |= kHookFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (C::*)()>) m |= kHookPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (C::*)()>) m |= kHookAfterFrame;
  return m;
}

}  // namespace reflect_detail

template <class T>
class Reflect {
 public:
  explicit Reflect(TypeInfo& info) : info_(info) {}

  // Take over the base class's fields and calls (described once, beside the base).
  template <class B>
  Reflect& base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    const TypeInfo& b = TypeOf<B>();
    info_.base = &b;
    for (const FieldInfo& f : b.fields) {
      auto inner = f.address;
      info_.fields.push_back({f.name, f.type,
                              [inner](void* owner) {
                                return inner(static_cast<B*>(static_cast<T*>(owner)));
                              },
                              f.about});
    }
    for (const CallInfo& c : b.calls) {
      auto inner = c.invoke;
      CallInfo call = c;
      call.invoke = [inner](void* owner, const Value& arg, std::string* error) {
        return inner(static_cast<B*>(static_cast<T*>(owner)), arg, error);
      };
      info_.calls.push_back(std::move(call));
    }
    return *this;
  }

  // One line on what the class is for, shown by `outbreak describe`.
  Reflect& about(std::string_view text) {
    info_.about = text;
    return *this;
  }

  // A field, with a line on what it is for.
  template <class C, class F>
  Reflect& field(std::string_view name, F C::*member, std::string_view about = {}) {
    static_assert(std::is_base_of_v<C, T>);
    Replace(info_.fields, name,
            FieldInfo{std::string(name), &reflect_detail::FieldTypeOf<F>(),
                      [member](void* owner) -> void* {
                        return &(static_cast<C*>(static_cast<T*>(owner))->*member);
                      },
                      std::string(about)});
    return *this;
  }

  template <class C, class R>
  Reflect& call(std::string_view name, R (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    CallInfo info{std::string(name), false};
    info.invoke = [method](void* owner, const Value&, std::string*) -> bool {
      C* self = static_cast<C*>(static_cast<T*>(owner));
      Finish<C, R>(self, [&] { return (self->*method)(); });
      return true;
    };
    Replace(info_.calls, name, std::move(info));
    return *this;
  }

  template <class C, class R, class A>
  Reflect& call(std::string_view name, R (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    CallInfo info{std::string(name), true};
    using Arg = std::remove_cvref_t<A>;
    info.argIsObject = std::is_same_v<Arg, SceneObject*> || std::is_same_v<Arg, Ref<SceneObject>>;
    info.invoke = [method](void* owner, const Value& arg, std::string* error) -> bool {
      C* self = static_cast<C*>(static_cast<T*>(owner));
      std::remove_cvref_t<A> value{};
      if (!reflect_detail::FromValue(arg, &value)) {
        if (error) *error = "argument " + arg.ToString() + " does not fit";
        return false;
      }
      Finish<C, R>(self, [&] { return (self->*method)(value); });
      return true;
    };
    Replace(info_.calls, name, std::move(info));
    return *this;
  }

 private:
  // A call that returns a sequence starts it on the component; other results are dropped.
  template <class C, class R, class Fn>
  static void Finish(C* self, Fn&& fn) {
    if constexpr (std::is_same_v<R, Sequence>) {
      static_cast<Component*>(self)->StartSequence(fn());
    } else {
      (void)self;
      (void)fn();
    }
  }

  template <class Info>
  static void Replace(std::vector<Info>& list, std::string_view name, Info info) {
    for (auto& existing : list) {
      if (existing.name == name) {
        existing = std::move(info);
        return;
      }
    }
    list.push_back(std::move(info));
  }

  TypeInfo& info_;
};

namespace reflect_detail {

// The class's entry in the registry, made at its first use. Everyone reads it through TypeOf;
// only its registrar writes to it, to give it the name the class registers under.
template <class T>
TypeInfo& TypeEntry() {
  static TypeInfo info = [] {
    TypeInfo t;
    t.name = BareTypeName(typeid(T));
    t.cppType = &typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
      t.isComponent = true;
      t.hooks = HookMaskOf<T>();
      t.ownerOf = [](Component* c) -> void* { return static_cast<T*>(c); };
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        t.create = [] { return std::unique_ptr<Component>(new T()); };
      }
      if constexpr (requires { { T::instance } -> std::convertible_to<T*>; }) {
        t.instance = []() -> Component* { return T::instance; };
      } else if constexpr (requires { { T::instance.get() } -> std::convertible_to<T*>; }) {
        t.instance = []() -> Component* { return T::instance.get(); };
      }
    }
    if constexpr (!std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      t.makeRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    if constexpr (Described<T>) {
      Reflect<T> r(t);
      T::Describe(r);
    }
    return t;
  }();
  return info;
}

}  // namespace reflect_detail

template <class T>
const TypeInfo& TypeOf() {
  return reflect_detail::TypeEntry<T>();
}

// Registers a class under its own name; a class with `static void ResetClassState()` has it run
// at every launch.
template <class T>
struct TypeRegistrar {
  explicit TypeRegistrar(const char* name) {
    TypeInfo& info = reflect_detail::TypeEntry<T>();
    info.name = name;
    TypeRegistry::Add(info);
    if constexpr (requires { T::ResetClassState(); }) TypeRegistry::AddLaunchReset(&T::ResetClassState);
  }
};

#define OUTBREAK_COMPONENT(T) \
  static const ::outbreak::TypeRegistrar<T> outbreak_registrar_##T{#T};
#define OUTBREAK_RECORD(T) OUTBREAK_COMPONENT(T)

}  // namespace outbreak
