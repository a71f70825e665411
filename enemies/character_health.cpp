#include "enemies/character_health.h"

#include "enemies/level_difficulty.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/level_kill_count.h"
#include "platform/ui/image.h"

namespace outbreak {

CharacterHealth* CharacterHealth::instance = nullptr;
int CharacterHealth::totalKilledEnemies = 0;
int64_t CharacterHealth::overlayFrame_ = -1;
Ref<SceneObject> CharacterHealth::overlay_;

namespace {
constexpr float kEndlessWithoutUpgrade = 160;
constexpr float kBossHealth = 1200;
constexpr float kOverlaySeconds = 1.5f;

struct InstallKillCount {
  InstallKillCount() {
    LevelKillCount::SetSource([](int* count) {
      if (!CharacterHealth::instance) return false;
      *count = CharacterHealth::instance->killed;
      return true;
    });
  }
} installKillCount;
}  // namespace

KillRule KillRuleAt(int level, int deaths) {
  constexpr int kLongLevelKills = 105;
  constexpr int kCheckpointKills = 25;
  constexpr int kControllerKills = 28;
  if (level == 9) return deaths == kLongLevelKills ? KillRule::CompleteLevel : KillRule::None;
  if (level == 19 && deaths == kLongLevelKills) return KillRule::CompleteLevel;
  if (level == 16) return deaths == kCheckpointKills ? KillRule::EnableCheckpoint : KillRule::None;
  if (level == 12) return KillRule::None;
  return deaths == kControllerKills ? KillRule::LevelControllerCompletes : KillRule::None;
}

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
  totalKilledEnemies = 0;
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
  const int level = LevelDifficulty::FromProfile().level;
  switch (KillRuleAt(level, deaths)) {
    case KillRule::CompleteLevel:
      if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
      break;
    // These reach the level's checkpoint switch (checkpointEnable.EnableCheckpoint) and its
    // controller (levelController.LevelCompete, then levelCompleted = false) once levels have them.
    case KillRule::EnableCheckpoint:
    case KillRule::LevelControllerCompletes:
    case KillRule::None:
      break;
  }
}

void CharacterHealth::Describe(Reflect<CharacterHealth>& r) {
  r.base<RewardingHealth>();
  r.field("isBoss", &CharacterHealth::isBoss);
  r.field("playerDemageScreen", &CharacterHealth::playerDemageScreen);
}

OUTBREAK_COMPONENT(CharacterHealth)

}  // namespace outbreak
