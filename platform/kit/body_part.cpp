#include "platform/kit/body_part.h"

#include <cstdio>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/health_component.h"

namespace outbreak {

// From the parent up: a zone that sat on the character's own object would otherwise hand every hit
// back to itself, and there the motor has the hit already.
HealthComponent* BodyPart::Character() const {
  const SceneObject* above = object().parent();
  return above ? above->GetComponentInParent<HealthComponent>() : nullptr;
}

void BodyPart::LogHit(const Hit& hit) const {
  char damage[32];
  std::snprintf(damage, sizeof damage, "%g", hit.Damage);
  Log::Write("OnHit " + object().Path() + " " + damage);
}

void BodyPart::OnHit(const Hit& hit) {
  LogHit(hit);
  if (HealthComponent* character = Character()) character->object().Send("OnHit", hit);
}

void BodyPart::Describe(Reflect<BodyPart>& r) {
  r.about("A hit zone of a character (head, torso, limbs): a collider on an object below the "
          "character's own that shots and blows land on");
  r.call("OnHit", &BodyPart::OnHit);
}

OUTBREAK_COMPONENT(BodyPart)

}  // namespace outbreak
