/*
 * Copies the derived bar's share into the fill image after each frame, once both references
 * resolve.
 */
#include "platform/kit/character_bar.h"

namespace outbreak {

float CharacterBar::ShareOf(float value, float full) {
  // 30 of 120 gives 0.25; a full amount of 0 or below gives 0.
  return full > 0 ? value / full : 0.0f;
}

void CharacterBar::OnAfterFrame() {
  SceneObject* character = Target.get();
  Image* fill = Fill.get();
  if (!character || !fill) return;
  if (std::optional<float> share = Share(*character)) fill->fillAmount = *share;
}

void CharacterBar::Describe(Reflect<CharacterBar>& r) {
  r.field("Target", &CharacterBar::Target);
  r.field("Fill", &CharacterBar::Fill);
}

OUTBREAK_COMPONENT(CharacterBar)

}  // namespace outbreak
