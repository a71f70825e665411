// The first frame of every level, as the window would draw it: the hero stands in the view, seen
// from behind, with nothing between him and the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/client/camera_view.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/camera.h"
#include "platform/kit/strike.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/store/profile_store.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class FirstFrameTest : public LaunchFixture {
 protected:
  PhysicsWorld physics;
  NavWorld navigation;
  void SetUp() override {
    SceneFiles::Install(OUTBREAK_SOURCE_ASSETS);
    engine.SetPhysics(&physics);
  }
};

TEST_F(FirstFrameTest, EveryLevelOpensOnTheHeroFromBehind) {
  constexpr int kLevels = 20;
  constexpr float kChest = 1.2f;  // metres above the feet: the middle of the body
  constexpr float kInView = 0.8f;  // of the way from the middle of the view to its edge
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    launch.store().SetInt("CurrentSelectedLevel", level);
    launch.store().SetInt("IsTutorial ", 7);
    engine.LoadScene("StoryOne_Levels");
    Frames(2);
    const GameStateManager* gsm = GameStateManager::instance;
    ASSERT_TRUE(gsm && gsm->currentPlayer);
    const SceneObject& hero = *gsm->currentPlayer;
    const Camera* camera = ActiveCamera(engine);
    ASSERT_TRUE(camera);
    const CameraView view = ViewFrom(camera, 16.0f / 9.0f);
    const Vec3 chest = hero.transform.position() + Vec3(0, kChest, 0);
    const glm::vec4 clip = view.projection * view.view * glm::vec4(chest, 1);
    ASSERT_GT(clip.w, 0) << "the hero is behind " << camera->object().Path();
    EXPECT_LT(std::abs(clip.x / clip.w), kInView) << camera->object().Path();
    EXPECT_LT(std::abs(clip.y / clip.w), kInView) << camera->object().Path();
    // From behind: the camera looks the way he faces, give or take a quarter turn.
    const Vec3 looks = camera->object().transform.forward();
    const Vec3 faces = hero.transform.forward();
    EXPECT_GT(glm::dot(glm::normalize(Vec2(looks.x, looks.z)), glm::normalize(Vec2(faces.x, faces.z))), 0.7f);
    RaycastHit wall;
    const Vec3 toHero = chest - view.eye;
    EXPECT_FALSE(Physics::Raycast(
        view.eye, glm::normalize(toHero), glm::length(toHero), &wall,
        [](const RaycastHit& hit) { return IsScenery(*hit.collider); }, RaySolids::WithoutBodies))
        << "scenery in the way: " << (wall.collider ? wall.collider->object().Path() : "");
  }
}

}  // namespace
}  // namespace outbreak
