#pragma once
// The player's health bar: follows whatever is tagged "Player" and stretches its fill rectangle
// to the share of health left, with the character's name beside it.
#include "platform/engine/engine.h"
#include "platform/kit/character_name.h"
#include "platform/kit/health_component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace outbreak {

class HealthBar1 : public Component {
 public:
  Ref<SceneObject> Target;
  float Value = 1;
  bool HideWhenDead = true;
  bool HideWhenNone = false;
  Ref<RectTransform> BackgroundRect;
  Ref<RectTransform> FillRect;
  Ref<Text> Name;

  void OnAfterFrame() override;

  static void Describe(Reflect<HealthBar1>& r);

 private:
  void SetVisible(bool visible);

  Ref<SceneObject> cachedTarget_;
  Ref<HealthComponent> health_;
  Ref<CharacterName> characterName_;
};

}  // namespace outbreak
