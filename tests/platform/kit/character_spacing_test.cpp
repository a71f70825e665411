#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/kit/actor.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/enemy_brain.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_input.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "tests/platform/kit/combat_fixture.h"

namespace outbreak {
namespace {

// Bodies of 0.4 m each: two characters' middles stay this far apart.
constexpr float kContact = 0.8f;

// A hero at the origin of a 40 m floor, driven by its touch input, that the crowd keeps out of.
class SpacingTest : public CombatFixture {
 protected:
  SpacingTest() {
    Floor(Vec3(0), Vec3(40, 0.5f, 40));
    hero.tag = "Player";
    auto& body = hero.AddComponent<NavMeshObstacle>();
    body.radius = 0.4f;
    body.height = 1.8f;
  }
  SceneObject& hero = Character("Hero", Vec3(0), 0, false);
  ThirdPersonInput& input = hero.AddComponent<ThirdPersonInput>();
  Vec3 At() const { return hero.transform.position(); }

  // A foe that only stands there.
  SceneObject& Standing(const std::string& name, Vec3 feet) { return Character(name, feet, 1); }

  // Runs frames for `seconds`, the least distance between any two of `bodies` seen meanwhile.
  float ClosestWhile(const std::vector<const SceneObject*>& bodies, double seconds) {
    float closest = 1e9f;
    RunUntil(
        [&] {
          for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = i + 1; j < bodies.size(); ++j)
              closest = std::min(closest, FlatDistance(bodies[i]->transform.position(),
                                                       bodies[j]->transform.position()));
          return false;
        },
        seconds);
    return closest;
  }
};

TEST_F(SpacingTest, TheHeroStopsAtAStandingFoeAndSlidesRoundOneItMeetsOffCentre) {
  SceneObject& ahead = Standing("Ahead", Vec3(0, 0, 4));
  SceneObject& aside = Standing("Aside", Vec3(3.3f, 0, 4));
  Open();
  input.Set("Vertical", 1);
  RunFor(2);
  EXPECT_NEAR(At().z, 4 - kContact, 0.01f) << "stopped at arm's length";
  EXPECT_NEAR(At().x, 0, 0.01f) << "straight at it, there is no side to slide to";

  hero.transform.SetPosition(Vec3(3, 0, 0));  // passing 0.3 m to the side of the other
  const float closest = ClosestWhile({&hero, &aside}, 2);
  EXPECT_GE(closest, kContact - 0.01f);
  EXPECT_GT(At().z, 6) << "round it and on";
  EXPECT_NEAR(FlatDistance(ahead.transform.position(), Vec3(0, 0, 4)), 0, 1e-5f)
      << "the hero pushes no one";
}

TEST_F(SpacingTest, TheFallenAreWalkedOverAndOneAlreadyTooCloseIsLeftAlone) {
  SceneObject& fallen = Standing("Fallen", Vec3(0, 0, 2));
  SceneObject& pressed = Standing("Pressed", Vec3(0.5f, 0, -0.3f));  // 0.58 m: inside the hero
  Open();
  fallen.GetComponent<CharacterMotor>()->Die();
  input.Set("CameraAngle", 0);
  input.Set("Vertical", 1);
  RunFor(1);
  EXPECT_NEAR(At().z, 5, 0.01f) << "over the body and on, not shoved sideways by the one behind";
  EXPECT_NEAR(At().x, 0, 0.01f);

  hero.transform.SetPosition(Vec3(0, 0, 0));
  input.Set("CameraAngle", 90);  // into the one pressed against it
  const float before = FlatDistance(At(), pressed.transform.position());
  RunFor(0.5);
  EXPECT_GE(FlatDistance(At(), pressed.transform.position()), before - 0.01f)
      << "no deeper into it";
}

// Two foes 1.2 m apart, too close to walk between, made in either order: the hero ends in the
// same place, whatever order the characters came in.
TEST_F(SpacingTest, WhereAWalkBetweenTwoFoesEndsDoesNotDependOnTheOrderTheyCameIn) {
  Open();
  std::vector<Vec3> ends;
  for (const bool leftFirst : {true, false}) {
    const Vec3 left(-0.6f, 0, 3), right(0.6f, 0, 3);
    SceneObject& a = Standing("A", leftFirst ? left : right);
    SceneObject& b = Standing("B", leftFirst ? right : left);
    hero.transform.SetPosition(Vec3(0.05f, 0, 0));  // a little off the middle of the gap
    input.Set("Vertical", 1);
    RunFor(2);
    ends.push_back(At());
    EXPECT_GE(FlatDistance(At(), left), kContact - 0.01f);
    EXPECT_GE(FlatDistance(At(), right), kContact - 0.01f);
    input.Set("Vertical", 0);
    engine.Remove(a);
    engine.Remove(b);
    Frames(1);
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(SpacingTest, TwoFoesSentToTheSamePointEndApart) {
  std::vector<NavMeshAgent*> agents;
  for (const float x : {-3.0f, 3.0f}) {
    SceneObject& foe = Standing(x < 0 ? "West" : "East", Vec3(x, 0, 8));
    auto& agent = foe.AddComponent<NavMeshAgent>();
    agent.radius = 0.4f;
    agent.height = 1.8f;
    agents.push_back(&agent);
  }
  Open();
  Frames(1);
  for (NavMeshAgent* agent : agents) agent->SetDestination(Vec3(0, 0, 8));
  RunFor(5);
  EXPECT_GE(FlatDistance(agents[0]->transform().position(), agents[1]->transform().position()),
            kContact - 0.05f);
}

// A horde closes in on a hero standing with its back to a wall: those first there stand round it
// at arm's length and strike; those behind press on them but push nobody into the hero, and the
// hero is not shoved.
TEST_F(SpacingTest, AHordeStandsRoundTheHeroWithinReachAndThoseInFrontStrike) {
  Wall(Vec3(0, 0, -0.7f), Vec3(10, 3, 0.5f));  // its near face 0.45 m behind the hero's middle
  std::vector<const SceneObject*> bodies{&hero};
  for (const Vec3 at : {Vec3(0, 0, 6), Vec3(-5, 0, 4), Vec3(5, 0, 4), Vec3(-1, 0, 9), Vec3(1, 0, 9),
                        Vec3(0, 0, 10), Vec3(-2, 0, 11), Vec3(2, 0, 11)}) {
    EnemyBrain& zombie = Zombie("Zombie " + std::to_string(bodies.size()), at);
    zombie.CanRun = true;  // at 3 m/s, too fast to stop dead at arm's length
    bodies.push_back(&zombie.object());
  }
  HitRecorder& struck = Hits(hero);
  hero.GetComponent<HealthComponent>()->IsTakingDamage = false;  // it stands there to the end
  Open();
  const float closest = ClosestWhile(bodies, 12);
  EXPECT_GE(closest, kContact - 0.05f);
  EXPECT_NEAR(FlatDistance(At(), Vec3(0)), 0, 1e-5f) << "not shoved, into the wall or anywhere";
  // Half round the hero at arm's length there is room for three.
  int striking = 0;
  for (size_t i = 1; i < bodies.size(); ++i) {
    const auto blows = std::count_if(struck.hits.begin(), struck.hits.end(), [&](const Hit& hit) {
      return hit.Attacker.get() && &hit.Attacker->object() == bodies[i];
    });
    if (blows >= 5) ++striking;
  }
  EXPECT_GE(striking, 3);
}

// One sent somewhere past the hero does not walk through it but round it.
TEST_F(SpacingTest, AFoeWalkingPastTheHeroGoesRoundIt) {
  SceneObject& foe = Standing("Passer", Vec3(0, 0, 5));
  auto& agent = foe.AddComponent<NavMeshAgent>();
  agent.radius = 0.4f;
  agent.height = 1.8f;
  Open();
  Frames(1);
  agent.SetDestination(Vec3(0, 0, -5));
  EXPECT_GE(ClosestWhile({&hero, &foe}, 6), kContact - 0.01f);
  EXPECT_LT(FlatDistance(foe.transform.position(), Vec3(0, 0, -5)), 0.5f) << "and on to its goal";
  EXPECT_NEAR(FlatDistance(At(), Vec3(0)), 0, 1e-5f);
}

}  // namespace
}  // namespace outbreak
