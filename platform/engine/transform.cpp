#include "platform/engine/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene_object.h"

namespace outbreak {

namespace {
const Transform* ParentOf(const Transform& t) {
  SceneObject* p = t.object().parent();
  return p ? &p->transform : nullptr;
}
}  // namespace

Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
               glm::scale(Mat4(1.0f), localScale);
  const Transform* p = ParentOf(*this);
  return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = ParentOf(*this);
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = ParentOf(*this);
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = ParentOf(*this);
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
  const Transform* p = ParentOf(*this);
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(localToWorld() * glm::vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 direction = worldTarget - position();
  if (glm::dot(direction, direction) < 1e-12f) return;
  direction = glm::normalize(direction);
  if (std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) worldUp = Vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(direction, worldUp));
}

}  // namespace outbreak
