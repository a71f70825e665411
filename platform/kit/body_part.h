#pragma once
#include "platform/engine/reflect.h"
#include "platform/kit/hit.h"

namespace outbreak {

class HealthComponent;

// A hit zone of a character (head, torso, limbs): a collider on an object below the character's
// own that shots and blows land on. Zones tagged "HeadShot" are heads. Every hit is written to
// the log and handed on, as the message "OnHit", to the character's object, where its motor gives
// it to the health component. The game's relays derive from it.
class BodyPart : public Component {
 public:
  // The character this zone belongs to: the first health component above it.
  HealthComponent* Character() const;

  virtual void OnHit(const Hit& hit);

  static void Describe(Reflect<BodyPart>& r);

 protected:
  // The log line of every hit on a zone: "OnHit <zone path> <damage>".
  void LogHit(const Hit& hit) const;
};

}  // namespace outbreak
