// The first level's lessons answer to the keys their buttons are captioned with, through the
// shipped key map and the laid-out screen, as a desktop player's keyboard reaches them.
#include <gtest/gtest.h>

#include "levelplay/game_state_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/input/game_input.h"
#include "platform/input/key_bindings.h"
#include "platform/kit/character_motor.h"
#include "platform/session/game_session.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/theme_tints.h"

namespace outbreak {
namespace {

const std::filesystem::path kAssets = OUTBREAK_SOURCE_ASSETS;

// At the axe lesson the weapon button is hidden and the lesson's own axe button stands in its
// place: the 1 key, the axe's key, presses that one and takes the axe.
TEST(TutorialKeysTest, TheOneKeyTakesTheAxeAtTheAxeLesson) {
  SceneFiles::Install(kAssets);
  MemoryStore profile;
  GameSession session({&profile, 4});
  session.input().SetTints(&ThemeTints());
  KeyBindings keys;
  std::string error;
  ASSERT_TRUE(keys.Load(kAssets / "config" / "keys.json", &error)) << error;
  session.input().SetBindings(keys);
  Prefs::SetInt(keys::CurrentSelectedLevel, 0);
  Prefs::SetInt(keys::IsTutorial, 2);
  session.launch().engine().LoadScene("GamePlay");
  session.Frames(2);
  GameStateManager& gsm = *GameStateManager::instance;
  gsm.TutorialVsInput();
  session.Frames(1);
  ASSERT_FALSE(gsm.Melee->activeInHierarchy());
  ASSERT_TRUE(gsm.TutorialPanal->activeInHierarchy());

  KeyTrigger one;
  ASSERT_TRUE(ParseKeyTrigger("1", &one));
  session.input().Send(InputEvent::Key(one, true));
  session.input().Send(InputEvent::Key(one, false));
  session.Frames(1);
  EXPECT_EQ(Prefs::GetInt(keys::IsTutorial), 3);
  EXPECT_EQ(gsm.currentPlayer->GetComponent<CharacterMotor>()->EquippedSlot, 1);
}

}  // namespace
}  // namespace outbreak
