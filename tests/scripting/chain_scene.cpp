/*
 * Builds a level in code and moves its player about. Build creates everything under one inactive
 * root and fills the fixture's pointers; Start then stores the level, activates the root and runs
 * a frame; MoveTo and MoveAway carry the player in and out of triggers. Build has to come first,
 * because Start and the moves dereference pointers that it sets.
 */
#include "tests/scripting/chain_scene.h"

#include <algorithm>
#include <string>

#include "platform/kit/character_motor.h"
#include "platform/physics/box_collider.h"
#include "platform/store/prefs.h"
#include "platform/ui/text.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
// Checkpoint i stands at z = 10 * (i + 1), so three of them stand at 10, 20 and 30, far enough
// apart that a player in one trigger of size 2 does not touch the next.
constexpr float kSpacing = 10;
// The parking place is 60 units short of the first checkpoint at z = 10, so characters start
// outside the triggers.
const Vec3 kAway(0, 0, -50);
}  // namespace

// Needs `scene` to be set already, as the parent. The arrow component comes back through `arrow`,
// the character as the result.
SceneObject& ChainScene::Character(const std::string& name, const std::string& tag, Vec3 at,
                                   RotateTowardPoint** arrow) {
  SceneObject& c = engine.CreateObject(name, scene);
  c.tag = tag;
  c.transform.localPosition = at;
  c.AddComponent<BoxCollider>().size = Vec3(0.5f, 1.8f, 0.5f);
  // The motor only holds the arrow here: switched off, it neither walks nor falls.
  auto& motor = c.AddComponent<CharacterMotor>();
  motor.SetEnabled(false);
  SceneObject& a = engine.CreateObject("PlayerArrow", &c);
  *arrow = &a.AddComponent<RotateTowardPoint>();
  (*arrow)->RotationSpeed = 5;
  motor.PlayerArrow = Ref<SceneObject>(&a);
  return c;
}

void ChainScene::Build(int checkpointCount, int slotsPerLevel) {
  scene = &engine.CreateObject("Scene");
  // Switched off before the first child is added, so that no child is ever active in the hierarchy
  // during the build.
  scene->SetActive(false);
  SceneObject& coordinator = engine.CreateObject("GameStateManager", scene);
  gsm = &coordinator.AddComponent<GameStateManager>();
  auto panel = [&](const std::string& name, bool active) {
    SceneObject& p = engine.CreateObject(name, &coordinator);
    p.SetActive(active);
    return Ref<SceneObject>(&p);
  };
  gsm->First_levelCompletedScreen = panel("LevelCompleted", false);
  gsm->GameControlPanal = panel("Controls", true);
  gsm->PCameraClone = panel("PCameraClone", false);
  gsm->PCCameraClone = panel("PCCameraClone", false);
  gsm->OnStayMissionPanal = panel("OnStayMissionPanal", false);
  gsm->MissionProgressBar = panel("MissionProgressBar", true);
  bar = &gsm->MissionProgressBar->AddComponent<Slider>();
  bar->maxValue = 100;
  gsm->DistenceText = Ref<Text>(&engine.CreateObject("Distance", &coordinator).AddComponent<Text>());

  player = &Character("Player", "Player", kAway, &playerArrow);
  // Only the player carries the "Player" tag. The offset of 3 keeps the two boxes, 0.5 wide, from
  // overlapping.
  companion = &Character("Companion", "Untagged", kAway + Vec3(3, 0, 0), &companionArrow);
  gsm->currentPlayer = Ref<SceneObject>(player);
  gsm->CurrentCompanion = Ref<SceneObject>(companion);

  SceneObject& textsObject = engine.CreateObject("LevelTexts", scene);
  texts = &textsObject.AddComponent<levelWiseText>();
  for (int level = 0; level < levelWiseText::kLevels; ++level) {
    // List gives read-only access, so the constness is cast away to fill the list in place.
    auto& list = const_cast<std::vector<Ref<SceneObject>>&>(*texts->List(level));
    for (int slot = 0; slot < slotsPerLevel; ++slot) {
      SceneObject& s = engine.CreateObject("L" + std::to_string(level) + "S" + std::to_string(slot),
                                           &textsObject);
      s.SetActive(false);
      list.emplace_back(&s);
    }
  }

  SceneObject& chain = engine.CreateObject("Chain", scene);
  manager = &chain.AddComponent<CheckpointManager>();
  for (int i = 0; i < checkpointCount; ++i) {
    SceneObject& c = engine.CreateObject("Checkpoint" + std::to_string(i), &chain);
    c.transform.localPosition = Vec3(0, 0, kSpacing * static_cast<float>(i + 1));
    auto& trigger = c.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = Vec3(2.0f);
    auto& checkpoint = c.AddComponent<Checkpoint>();
    checkpoint.CheckPointManager = Ref<CheckpointManager>(manager);
    // Both lists grow in the same order, so index i means the same checkpoint in each. This one is
    // not emptied here: a test that builds a chain twice must clear it in between.
    checkpoints.push_back(&checkpoint);
    manager->checkpoints.emplace_back(&c);
  }
}

void ChainScene::Start(int level) {
  // Stored before the activation, so that components find the level index when they start.
  Prefs::SetInt(keys::CurrentSelectedLevel, level);
  scene->SetActive(true);
  Frames(1);
}

void ChainScene::MoveTo(const SceneObject& where) {
  player->transform.SetPosition(where.transform.position());
}

void ChainScene::MoveAway() { player->transform.SetPosition(kAway); }

int ChainScene::LogCount(const std::string& line) const {
  const auto& lines = Log::Lines();
  // Counts lines equal to the whole text; a line that merely contains it does not count.
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace outbreak
