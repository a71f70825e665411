/*
 * Keeps one entry of a list of characters under the player's control. SwitchTo checks the index,
 * stores it, moves the tags and then runs a rule shared by all switchers, while OnEnable only sets
 * the tags. Both go through ApplyTags, which asks Controlled for the character, so an Active that
 * names nobody leaves the tags and the HUD as they were.
 */
#include "platform/kit/character_switcher.h"

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/actor_hud.h"

namespace outbreak {

namespace {
std::function<void(CharacterSwitcher&)>& SwitchRule() {
  static std::function<void(CharacterSwitcher&)> rule;
  return rule;
}
}  // namespace

void CharacterSwitcher::SetSwitchRule(std::function<void(CharacterSwitcher&)> rule) {
  SwitchRule() = std::move(rule);
}

Actor* CharacterSwitcher::Controlled() const {
  // Active is a public field that can point past the list, so it is checked on every read: with 3
  // characters, 3 gives null.
  if (Active < 0 || static_cast<size_t>(Active) >= Characters.size()) return nullptr;
  return Characters[static_cast<size_t>(Active)].get();
}

void CharacterSwitcher::OnEnable() {
  ApplyTags();
}

bool CharacterSwitcher::SwitchTo(int index) {
  if (!isActiveAndEnabled() || index < 0 || static_cast<size_t>(index) >= Characters.size() ||
      !Characters[static_cast<size_t>(index)])
    return false;
  Active = index;
  ApplyTags();
  if (auto& rule = SwitchRule()) rule(*this);
  return true;
}

void CharacterSwitcher::ApplyTags() {
  // With no character at Active, untagging the rest would leave nobody to control.
  Actor* controlled = Controlled();
  if (!controlled) return;
  // Compares characters rather than indices, so one that is listed twice stays "Player".
  for (const Ref<Actor>& ref : Characters)
    if (Actor* a = ref.get()) a->object().tag = a == controlled ? "Player" : "Untagged";
  if (HUD) HUD->Player = controlled;
}

void CharacterSwitcher::Describe(Reflect<CharacterSwitcher>& r) {
  r.about("Which of a team's characters the player controls");
  r.field("Characters", &CharacterSwitcher::Characters,
          "the characters the player can switch between");
  r.field("Active", &CharacterSwitcher::Active, "index into Characters");
  r.field("HUD", &CharacterSwitcher::HUD, "shows the controlled character");
  r.call("SwitchTo", &CharacterSwitcher::SwitchTo);
}

OUTBREAK_COMPONENT(CharacterSwitcher)

}  // namespace outbreak
