#include "enemies/custom_grenade.h"

#include "platform/kit/actor.h"
#include "platform/kit/body_part.h"
#include "platform/kit/hit.h"
#include "platform/kit/strike.h"
#include "platform/kit/third_person_camera.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {
// Shared by every blast: a radius query fills it without allocating once it has grown.
std::vector<Collider*>& BlastBuffer() {
  static std::vector<Collider*> buffer;
  return buffer;
}
}  // namespace

void CustomGrenade::Activate(Actor* attacker, float delay) {
  attacker_ = Ref<Actor>(attacker);
  if (delay <= 0)
    activated_ = true;
  else
    delay_ = delay;
}

void CustomGrenade::OnCollisionEnter(Collision&) {
  activated_ = true;
  Explode();
}

void CustomGrenade::Explode() {
  if (exploded_) return;
  const Vec3 centre = transform().position();
  if (auto* camera = engine().FindComponent<ThirdPersonCamera>())
    camera->Shake(ShakeIntensity, ShakeDuration);
  exploded_ = true;
  if (Explosion) engine().Copy(*Explosion, centre, IdentityRotation()).SetActive(true);
  // The blast itself, heard by whoever watches hits (the window flashes it), struck or not.
  Hit blast;
  blast.Position = centre;
  blast.Type = HitType::Explosion;
  SendHit(blast);

  std::vector<Collider*>& near = BlastBuffer();
  Physics::OverlapSphere(centre, ExplosionRadius, near);
  // A blast can knock out colliders of the buffer (a death that drops a reward); work on refs.
  std::vector<Ref<Collider>> struck(near.begin(), near.end());
  for (const Ref<Collider>& ref : struck) {
    Collider* collider = ref.get();
    // Characters are hit once, through the collider they move with, never through their zones.
    if (!collider || collider->isTrigger || collider->object().GetComponent<BodyPart>()) continue;
    SceneObject& target = collider->object();
    const Vec3 point = dynamic_cast<MeshCollider*>(collider) ? collider->ClosestPoint(centre)
                                                             : target.transform.position();
    const float d = glm::length(centre - point);
    if (d >= ExplosionRadius) continue;
    Vec3 normal(0.0f);
    if (d > 0) {
      normal = (centre - point) / d;
    } else {
      const Vec3 out = point - target.transform.position();
      if (glm::length(out) > 0) normal = glm::normalize(out);
    }
    Apply(target, point, normal, 1 - d / ExplosionRadius);
  }
  engine().Remove(object());
}

void CustomGrenade::Apply(SceneObject& target, Vec3 point, Vec3 normal, float fraction) {
  const float damage = CenterDamage * fraction;
  if (!(damage > 0)) return;
  Hit hit;
  hit.Position = point;
  hit.Normal = normal;
  hit.Damage = damage;
  hit.Target = Ref<SceneObject>(&target);
  hit.Type = HitType::Explosion;
  // Through the kit's delivery, so that whoever watches hits (the window's flashes) sees blasts.
  SendHit(hit);
}

void CustomGrenade::Describe(Reflect<CustomGrenade>& r) {
  r.about("A thrown grenade: it flies as a physics body and explodes on its first contact, "
          "shaking the follow camera and hurting everything within ExplosionRadius, less with "
          "distance, then leaves");
  r.field("Explosion", &CustomGrenade::Explosion, "the effect's template");
  r.field("ExplosionRadius", &CustomGrenade::ExplosionRadius, "metres the blast reaches");
  r.field("CenterDamage", &CustomGrenade::CenterDamage,
          "damage at the middle of the blast, falling to nothing at its edge");
  r.field("ShakeDuration", &CustomGrenade::ShakeDuration, "seconds the camera shakes");
  r.field("ShakeIntensity", &CustomGrenade::ShakeIntensity, "how hard the camera shakes");
  r.field("Timer", &CustomGrenade::Timer, "seconds from the throw to the blast");
}

OUTBREAK_COMPONENT(CustomGrenade)

}  // namespace outbreak
