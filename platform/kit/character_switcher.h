#pragma once
#include <functional>
#include <vector>

#include "platform/engine/reflect.h"

namespace outbreak {

class Actor;
class ActorHUD;

// Which of a team's characters the player controls. The controlled one is tagged "Player",
// which is how everything else finds it; the others are "Untagged". The tags are applied when
// the switcher is enabled (if Active names a character) and on every switch.
class CharacterSwitcher : public Component {
 public:
  std::vector<Ref<Actor>> Characters;
  int Active = 0;     // index into Characters
  Ref<ActorHUD> HUD;  // shows the controlled character

  // Takes control of character `index`. Refused while disabled, and for an index outside the
  // list or an entry with no character, which would leave nobody tagged "Player".
  bool SwitchTo(int index);
  Actor* Controlled() const;

  void OnEnable() override;

  // Runs after every switch, with the newly controlled character in place, for whatever must
  // follow control to it; installed once for the program, not per launch.
  static void SetSwitchRule(std::function<void(CharacterSwitcher&)> rule);

  static void Describe(Reflect<CharacterSwitcher>& r);

 private:
  void ApplyTags();
};

}  // namespace outbreak
