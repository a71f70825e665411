/*
 * Feeds hits and muzzle positions to a WorldEffects at times passed in by hand and checks the draw
 * list that comes out. Add and Fired record what happened, and Gather writes what still shows at
 * the given time into the shared list. The tests clear that list before gathering again, so each
 * check sees one moment only.
 */
#include <gtest/gtest.h>

#include "app/client/world_effects.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_motor.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class WorldEffectsTest : public LaunchFixture {
 protected:
  WorldEffects effects;
  WorldList list;
  const Vec3 far{0, 50, -50};

  Hit Shot(SceneObject* target, Vec3 at) {
    Hit h;
    h.Position = at;
    h.Normal = Vec3(0, 0, -1);
    h.Type = HitType::Rifle;
    if (target) h.Target = Ref<SceneObject>(target);
    return h;
  }
  static bool Reddish(const Color& c) { return c.r > 0.4f && c.g < 0.1f && c.b < 0.1f; }
};

TEST_F(WorldEffectsTest, CharactersBleedScenerySmokesAndSparksAndATracerRunsFromTheMuzzle) {
  SceneObject& zombie = engine.CreateObject("Zombie");
  zombie.AddComponent<CharacterMotor>();
  SceneObject& head = engine.CreateObject("Head", &zombie);
  SceneObject& wall = engine.CreateObject("Wall");
  SceneObject& shooter = engine.CreateObject("Hero");
  Actor& actor = shooter.AddComponent<Actor>();

  // The hit lands on the head, which has no CharacterMotor of its own; its parent is what makes it
  // part of a character.
  effects.Add(Shot(&head, Vec3(0, 1.6f, 5)), 1.0);
  effects.Gather(1.0, far, list);
  // This refers into list, so after Clear and the next Gather it shows the new boxes.
  const auto& bits = list.seeThrough[static_cast<size_t>(Primitive::Box)];
  ASSERT_FALSE(bits.empty());
  for (const Instance& b : bits) EXPECT_TRUE(Reddish(b.color)) << "a hit zone of a character bleeds";

  list.Clear();
  Hit onWall = Shot(&wall, Vec3(3, 1, 8));
  onWall.Attacker = &actor;
  effects.Add(onWall, 2.0);
  effects.Fired({{&shooter, Vec3(0, 1.4f, 0.5f)}}, 2.0);
  effects.Gather(2.0, far, list);
  bool dust = false;
  // Blood from the first shot at z 5 may still be listed, so only boxes beyond z 7 that are not
  // red count as dust from the wall at z 8.
  for (const Instance& b : bits) dust |= !Reddish(b.color) && Vec3(b.model[3]).z > 7;
  EXPECT_TRUE(dust);
  EXPECT_FALSE(list.glowing[static_cast<size_t>(Primitive::Box)].empty()) << "sparks and a tracer";
  const Instance& tracer = list.glowing[static_cast<size_t>(Primitive::Box)].back();
  // The third column of the model matrix is the scaled z axis, so its length is the tracer's: from
  // (0, 1.4, 0.5) to (3, 1, 8) is about 8.09.
  EXPECT_NEAR(glm::length(Vec3(tracer.model[2])), glm::distance(Vec3(0, 1.4f, 0.5f), Vec3(3, 1, 8)), 1e-3f)
      << "it spans the muzzle to the hole";
  ASSERT_EQ(effects.marks(), 1u) << "a bullet hole in the wall, none in the zombie";

  list.Clear();
  effects.Gather(3.0, far, list);
  EXPECT_TRUE(list.glowing[static_cast<size_t>(Primitive::Box)].empty()) << "all gone a second later";
  EXPECT_EQ(effects.marks(), 1u) << "the hole stays";
}

TEST_F(WorldEffectsTest, ALongFightStaysWithinItsBudgets) {
  SceneObject& wall = engine.CreateObject("Wall");
  Hit blast;
  blast.Type = HitType::Explosion;
  // The 2000 shots and 40 blasts all carry the same time, so age cannot thin them out and only the
  // budgets limit what is kept.
  for (int i = 0; i < 2000; ++i) {
    effects.Add(Shot(&wall, Vec3(static_cast<float>(i % 40), 1, 10)), 5.0);
    if (i % 50 == 0) effects.Add(blast, 5.0);
  }
  effects.Gather(5.0, far, list);
  EXPECT_LE(effects.particles(), WorldEffects::kParticleBudget);
  EXPECT_EQ(effects.particles(), WorldEffects::kParticleBudget);
  EXPECT_EQ(effects.marks(), WorldEffects::kMarkBudget);
  EXPECT_LE(list.Count(), WorldEffects::kFlashBudget + WorldEffects::kParticleBudget + WorldEffects::kMarkBudget);
}

}  // namespace
}  // namespace outbreak
