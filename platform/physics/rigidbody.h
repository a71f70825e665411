#pragma once
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

struct BodyEntry;

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Impulse,         // newton-seconds, at once
  VelocityChange,  // metres per second added at once, whatever the mass
};

// Makes the colliders on its object and below it (down to the next Rigidbody) one body. A dynamic
// body falls and is pushed, and after every step its pose is written to its object; a kinematic
// one follows its object's transform, moved by game code, and pushes what it meets. Setting the
// transform of a dynamic body moves it there. Field edits reach the world at the next step. The
// body turns about its object's position; out of the world (disabled, inactive) it is at rest.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;  // below 0.001 counts as 0.001
  // Each physics step keeps (1 - drag x step) of the velocity, and the same for spin.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;  // upright characters: no contact or force turns the body

  static void Describe(Reflect<Rigidbody>& r);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;  // radians per second about each world axis
  void SetAngularVelocity(Vec3 velocity);
  // Pushes a dynamic body in the world; a kinematic one, or one out of the world, ignores it.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Puts the body at `position` at the next physics step; a kinematic body sweeps what lies
  // between. Out of the world it moves the object at once.
  void MovePosition(Vec3 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;
  BodyEntry* entry_ = nullptr;
  // Velocities given while out of the world, taken along when it joins.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  std::optional<Vec3> moveTarget_;
};

}  // namespace outbreak
