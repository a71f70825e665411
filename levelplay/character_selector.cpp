/*
 * When a portrait is selected, raises the shared Switch flag, then hands its Index to the level
 * manager if one exists.
 */
#include "levelplay/character_selector.h"

#include "levelplay/game_state_manager.h"

namespace outbreak {

bool CharacterSelector::Switch = false;

void CharacterSelector::OnSelected() {
  Switch = true;
  if (GameStateManager* gsm = GameStateManager::instance) gsm->EnableCurrentPlayerDirectionArrow(Index);
}

OUTBREAK_COMPONENT(CharacterSelector)

}  // namespace outbreak
