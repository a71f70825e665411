/*
 * Checks which characters Actor::Living() lists, and in what order, as they die, come back, are
 * switched off, are removed or are copied from a template. Three characters are made with the
 * fixture, and their names are compared after each change.
 */
#include <string>
#include <vector>

#include "platform/kit/actor.h"
#include "platform/kit/character_motor.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class ActorTest : public LaunchFixture {
 protected:
  CharacterMotor& Character(const char* name) {
    SceneObject& o = engine.CreateObject(name);
    o.AddComponent<Actor>();
    return o.AddComponent<CharacterMotor>();
  }
  static std::vector<std::string> LivingNames() {
    std::vector<std::string> names;
    for (Actor* a : Actor::Living()) names.push_back(a->object().name);
    return names;
  }

  // Members are built in the order declared, and the expected lists start out in that same order.
  CharacterMotor& player = Character("player");
  CharacterMotor& zombie = Character("zombie");
  CharacterMotor& mutant = Character("mutant");
};

TEST_F(ActorTest, LivingCharactersFollowDeathDisablingAndRemoval) {
  EXPECT_EQ(LivingNames(), (std::vector<std::string>{"player", "zombie", "mutant"}));

  zombie.Die();
  EXPECT_EQ(LivingNames(), (std::vector<std::string>{"player", "mutant"}));
  // Coming back to life keeps the old place in the list, unlike reactivation below, which puts the
  // player at the end.
  zombie.Resurrect();
  EXPECT_EQ(LivingNames(), (std::vector<std::string>{"player", "zombie", "mutant"}));

  player.object().SetActive(false);
  mutant.actor()->SetEnabled(false);
  EXPECT_EQ(LivingNames(), (std::vector<std::string>{"zombie"}));
  player.object().SetActive(true);
  EXPECT_EQ(LivingNames(), (std::vector<std::string>{"zombie", "player"}));

  engine.Remove(zombie.object());
  Frames(1);
  EXPECT_EQ(LivingNames(), (std::vector<std::string>{"player"}));
}

TEST_F(ActorTest, TemplatesAreNotInPlay) {
  // A detached object stays off the list although it has an Actor; its copy is in play and counts
  // at once.
  SceneObject& tmpl = engine.CreateDetached("zombieTemplate");
  tmpl.AddComponent<Actor>();
  EXPECT_EQ(LivingNames().size(), 3u);
  engine.Copy(tmpl);
  EXPECT_EQ(LivingNames().size(), 4u);
}

}  // namespace
}  // namespace outbreak
