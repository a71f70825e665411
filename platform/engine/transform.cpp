/*
 * Derives world poses from local values and the parent chain, and caches them per transform.
 * World() checks the cache and refreshes position and rotation; the matrix and its inverse are
 * built on top only when asked for. Setters write local values alone, and the next read notices
 * the difference.
 */
#include "platform/engine/transform.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene_object.h"

namespace outbreak {

namespace {

const Transform* ParentOf(const Transform& t) {
  SceneObject* p = t.object().parent();
  return p ? &p->transform : nullptr;
}

// Every derivation of every transform gets a number of its own.
uint64_t g_lastVersion = 0;

}  // namespace

const Transform::Derived& Transform::World() const {
  const Transform* p = ParentOf(*this);
  // The parent is brought up to date first, so its version can be compared: if it went from 7 to
  // 9, a child that stored 7 derives afresh.
  const Derived* parent = p ? &p->World() : nullptr;
  const Local local{localPosition, localRotation, localScale};
  Derived& d = derived_;
  // Bit for bit: a value that compares equal but is not the same (-0, NaN) derives afresh.
  if (d.version != 0 && d.parent == p && (!parent || d.parentVersion == parent->version) &&
      std::memcmp(&d.local, &local, sizeof local) == 0)
    return d;
  d.local = local;
  d.parent = p;
  d.parentVersion = parent ? parent->version : 0;
  d.version = ++g_lastVersion;
  // The parent's full matrix is used here, so its scale moves the child; rotation below combines
  // quaternions only and ignores scale.
  d.position = parent ? Vec3(p->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
  d.rotation = parent ? parent->rotation * localRotation : localRotation;
  d.hasMatrix = d.hasInverse = false;
  return d;
}

const Mat4& Transform::WorldMatrix() const {
  const Derived& d = World();
  if (!d.hasMatrix) {
    // Scale applies first, then rotation, then translation: unrotated, with scale 2 and position
    // (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    const Mat4 own = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                     glm::scale(Mat4(1.0f), localScale);
    const Transform* p = ParentOf(*this);
    derived_.matrix = p ? p->WorldMatrix() * own : own;
    derived_.hasMatrix = true;
  }
  return d.matrix;
}

const Mat4& Transform::WorldInverse() const {
  const Derived& d = World();
  if (!d.hasInverse) {
    derived_.inverse = glm::inverse(WorldMatrix());
    derived_.hasInverse = true;
  }
  return d.inverse;
}

Mat4 Transform::localToWorld() const {
  return WorldMatrix();
}

Vec3 Transform::position() const {
  return World().position;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = ParentOf(*this);
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  return World().rotation;
}

void Transform::SetRotation(Quat world) {
  const Transform* p = ParentOf(*this);
  // Undoes the parent's turn: under a parent yawed 30 degrees, a world yaw of 90 is stored as 60.
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(WorldInverse() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 direction = worldTarget - position();
  // A target closer than about 0.000001 units gives no usable direction, so the rotation stays.
  if (glm::dot(direction, direction) < 1e-12f) return;
  direction = glm::normalize(direction);
  // Looking almost along the up vector, within about 0.8 degrees, leaves the roll undefined; +Z
  // then stands in as up.
  if (std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) worldUp = Vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(direction, worldUp));
}

}  // namespace outbreak
