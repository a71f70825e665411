/*
 * Copies a character's share into an image's fill after each frame; the derived bar decides what
 * is read.
 */
#include "platform/kit/character_bar.h"

namespace outbreak {

// 30 of 120 gives 0.25; a full amount of 0 or less gives 0 and is never divided by.
float CharacterBar::ShareOf(float value, float full) {
  return full > 0 ? value / full : 0.0f;
}

void CharacterBar::OnAfterFrame() {
  SceneObject* character = Target.get();
  Image* fill = Fill.get();
  if (!character || !fill) return;
  if (std::optional<float> share = Share(*character)) fill->fillAmount = *share;
}

void CharacterBar::Describe(Reflect<CharacterBar>& r) {
  r.about("A status bar that follows one character: after every frame its fill shows the share "
          "the derived bar reads from the character (0 to 1)");
  r.field("Target", &CharacterBar::Target, "the character followed");
  r.field("Fill", &CharacterBar::Fill, "the image whose fill shows the share");
}

OUTBREAK_COMPONENT(CharacterBar)

}  // namespace outbreak
