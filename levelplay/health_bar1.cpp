/*
 * Polls the player every frame and copies the result into the bar's widgets. OnAfterFrame finds
 * the tagged object, refreshes the cached components when that object changes, computes Value, and
 * then decides on visibility before it touches the name and the fill.
 */
#include "levelplay/health_bar1.h"

#include <limits>

namespace outbreak {

void HealthBar1::OnAfterFrame() {
  Target = Ref<SceneObject>(engine().FindWithTag("Player"));
  // Component lookups are repeated only when the tagged object differs from the last one, for
  // example after a respawn. Losing the player counts as a change too and empties both component
  // references.
  if (Target.get() != cachedTarget_.get()) {
    cachedTarget_ = Target;
    SceneObject* t = Target.get();
    health_ = Ref<HealthComponent>(t ? t->GetComponent<HealthComponent>() : nullptr);
    characterName_ = Ref<CharacterName>(t ? t->GetComponent<CharacterName>() : nullptr);
  }
  // Without a health component Value keeps its last result. A MaxHealth of zero gives an empty bar
  // instead of a division by zero; 30 of 120 gives 0.25.
  if (HealthComponent* health = health_.get())
    Value = health->MaxHealth > 0 ? health->Health / health->MaxHealth : 0.0f;

  bool visible = true;
  // The negated comparison also hides the bar when Value is NaN. HideWhenNone is consulted only if
  // this test did not hide it already.
  if (HideWhenDead && !(Value > std::numeric_limits<float>::denorm_min()))
    visible = false;
  else if (HideWhenNone)
    visible = static_cast<bool>(Target);
  SetVisible(visible);
  if (!visible) return;

  if (Name)
    if (SceneObject* t = Target.get()) Name->text = characterName_ ? characterName_->Name : t->name;
  // Moving the right anchor makes the fill's width a share of its parent: 0.25 ends it at a
  // quarter.
  if (FillRect) FillRect->anchorMax = Vec2(Value, 1);
}

void HealthBar1::SetVisible(bool visible) {
  if (FillRect) FillRect->object().SetActive(visible);
  if (BackgroundRect) BackgroundRect->object().SetActive(visible);
  if (Name) Name->object().SetActive(visible);
}

void HealthBar1::Describe(Reflect<HealthBar1>& r) {
  r.about("The player's health bar: follows whatever is tagged \"Player\" and stretches its fill "
          "rectangle to the share of health left, with the character's name beside it");
  r.field("Target", &HealthBar1::Target,
          "the character followed; the one tagged \"Player\" when none");
  r.field("Value", &HealthBar1::Value, "the share of health shown, 0 to 1");
  r.field("HideWhenDead", &HealthBar1::HideWhenDead, "hides the bar once the character is dead");
  r.field("HideWhenNone", &HealthBar1::HideWhenNone,
          "hides the bar while there is no character to follow");
  r.field("BackgroundRect", &HealthBar1::BackgroundRect, "the bar's background");
  r.field("FillRect", &HealthBar1::FillRect, "the fill, stretched to the share of health left");
  r.field("Name", &HealthBar1::Name, "the character's name beside the bar");
}

OUTBREAK_COMPONENT(HealthBar1)

}  // namespace outbreak
