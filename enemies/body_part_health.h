#pragma once
#include "platform/audio/audio_source.h"
#include "platform/kit/body_part.h"

namespace outbreak {

class CharacterHealth;

// A hit zone of a game character (head, torso, limbs): scales the damage of every hit on it,
// pays the player for each hit that reaches a character, recognises head-shots on the levels
// and upgrades where they count, and passes the hit on to the character.
class BodyPartHealth : public BodyPart {
 public:
  Ref<CharacterHealth> TargetOveride;  // the character, when the scene data names it
  Ref<AudioSource> headshot;           // played on a head-shot
  float DamageScale = 1;
  Ref<CharacterHealth> _target;  // the character found for this zone

  // The enabled relay of a scene object, or nullptr.
  static BodyPartHealth* Get(const SceneObject* object);
  static bool Contains(const SceneObject* object) { return Get(object) != nullptr; }

  void OnHit(const Hit& hit) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Reflect<BodyPartHealth>& r);

 private:
  CharacterHealth* Target();
  CharacterHealth* FindTarget() const;
  bool IsHeadShot() const;

  bool registered_ = false;
  // Passing a hit to a character on this zone's own object brings the message back here.
  bool relaying_ = false;
};

}  // namespace outbreak
