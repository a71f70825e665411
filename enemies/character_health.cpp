#include "enemies/character_health.h"

#include "enemies/level_difficulty.h"
#include "levelplay/level_kill_count.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "scripting/checkpoint_manager.h"

namespace outbreak {

CharacterHealth* CharacterHealth::instance = nullptr;
int CharacterHealth::totalKilledEnemies = 0;
int CharacterHealth::countedScene_ = -1;
int64_t CharacterHealth::overlayFrame_ = -1;
Ref<SceneObject> CharacterHealth::overlay_;

namespace {
constexpr float kEndlessWithoutUpgrade = 160;
constexpr float kBossHealth = 1200;
constexpr float kOverlaySeconds = 1.5f;

// The level's kill count is the shared count every death adds to. The latest component's own
// `killed` only moves when that one character dies, and the latest made is a pooled copy or the
// player, so the count on the screen would stand at 0 while the level's dead piled up.
struct InstallKillCount {
  InstallKillCount() {
    LevelKillCount::SetSource([](int* count) {
      if (!CharacterHealth::instance) return false;
      *count = CharacterHealth::totalKilledEnemies;
      return true;
    });
  }
} installKillCount;
}  // namespace

CharacterHealth* CharacterHealth::Get(const SceneObject* object) {
  if (!object) return nullptr;
  for (auto& c : object->components())
    if (auto* health = dynamic_cast<CharacterHealth*>(c.get()); health && health->registered())
      return health;
  return nullptr;
}

void CharacterHealth::OnCreate() {
  RewardingHealth::OnCreate();
  instance = this;
  CountFromLevelStart(&countedScene_, &totalKilledEnemies);
}

void CharacterHealth::OnRemove() {
  if (instance == this) instance = nullptr;
  RewardingHealth::OnRemove();
}

void CharacterHealth::OnStart() {
  const LevelDifficulty d = LevelDifficulty::FromProfile();
  MaxHealth = MaxHealthForLevel(d.level, d.upgraded);
  if (d.endless && d.notUpgraded) MaxHealth = kEndlessWithoutUpgrade;
  if (isBoss) MaxHealth = kBossHealth;
  Health = MaxHealth;
}

void CharacterHealth::OnAfterFrame() {
  RewardingHealth::OnAfterFrame();
  // Every character looks the overlay up after each frame; one search of the scene serves all.
  if (overlayFrame_ != engine().time().frame) {
    overlayFrame_ = engine().time().frame;
    overlay_ = Ref<SceneObject>(engine().FindWithTag("ScreenDemage"));
  }
  playerDemageScreen = overlay_;
}

void CharacterHealth::OnTakenHit(const Hit& hit) {
  Deal(hit.Damage);
  if (!isEnemy && !CanDieCompletely) StartSequence(FlashDamageOverlay());
}

Sequence CharacterHealth::FlashDamageOverlay() {
  Ref<Image> overlay(playerDemageScreen ? playerDemageScreen->GetComponent<Image>() : nullptr);
  if (!overlay) co_return;
  overlay->SetEnabled(true);
  co_await Wait(kOverlaySeconds);
  if (overlay) overlay->SetEnabled(false);
}

int CharacterHealth::CountDeath() {
  // The checkpoint chain hears every count here (CheckpointManager.yes) once levels have one.
  return ++totalKilledEnemies;
}

void CharacterHealth::ApplyLevelRules(int deaths) {
  // The checkpoint chain hears of every death: some checkpoints open after a number of kills.
  if (CheckpointManager* checkpoints = CheckpointManager::instance) checkpoints->yes(deaths);
  Apply(KillRuleAt(LevelDifficulty::FromProfile().level, deaths));
}

void CharacterHealth::Describe(Reflect<CharacterHealth>& r) {
  r.about("The health of every character of a level: the player, the companion, zombies, mutants "
          "and bosses");
  r.base<RewardingHealth>();
  r.field("isBoss", &CharacterHealth::isBoss, "a boss always has 1200");
  r.field("playerDemageScreen", &CharacterHealth::playerDemageScreen,
          "the overlay tagged \"ScreenDemage\", found every frame");
}

OUTBREAK_COMPONENT(CharacterHealth)

}  // namespace outbreak
