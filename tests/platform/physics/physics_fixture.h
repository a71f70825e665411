#pragma once
#include <string>
#include <vector>

#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

// Writes down every trigger and collision hook its object receives: "enter Zone", "collide Floor".
class HookLog : public Component {
 public:
  std::vector<std::string> lines;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(Collision& collision) override {
    collisions.push_back(collision);
    Note("collide", *collision.collider);
  }

 private:
  void Note(const char* what, Collider& other) {
    lines.push_back(std::string(what) + " " + other.object().name);
  }
};

// A launch with a physics world, stepped one physics step per frame.
class PhysicsTest : public LaunchFixture {
 protected:
  PhysicsWorld world;

  PhysicsTest() { engine.SetPhysics(&world); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFixedStep);
  }

  // A collider on an object of its own, filled in by `setup` before it goes live, as a copied
  // template is.
  template <class T, class Setup>
  T& Shape(const std::string& name, Vec3 position, bool trigger, Setup&& setup,
           SceneObject* parent = nullptr) {
    SceneObject& o = engine.CreateObject(name, parent);
    o.SetActive(false);
    o.transform.localPosition = position;
    auto& collider = o.AddComponent<T>();
    collider.isTrigger = trigger;
    setup(collider);
    o.SetActive(true);
    return collider;
  }

  BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1.0f),
                   bool trigger = false, SceneObject* parent = nullptr) {
    return Shape<BoxCollider>(name, position, trigger, [&](BoxCollider& b) { b.size = size; },
                              parent);
  }

  static std::vector<std::string> Repeat(const std::string& line, int n) {
    return std::vector<std::string>(static_cast<size_t>(n), line);
  }
  static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  }
};

}  // namespace outbreak
