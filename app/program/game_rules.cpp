/*
 * Installs the character, tutorial input and gun level damage rules by calling their installers in
 * turn.
 */
#include "app/program/game_rules.h"

#include "enemies/gun_level_damage.h"
#include "levelplay/character_rules.h"
#include "levelplay/tutorial_input_rule.h"

namespace outbreak {

void InstallGameRules() {
  InstallCharacterRules();
  InstallTutorialInputRule();
  InstallGunLevelDamage();
}

}  // namespace outbreak
