/*
 * Carries out what follows a character's death: OnDead has the derived class count the death and
 * apply its level rules to that count, then either fails the level or pays the reward and sees to
 * the body. Apply and CountFromLevelStart are helpers for those derived classes. The body is
 * either removed by RemoveDeadBody or revived and returned by BackToPool, each after kBodyStays
 * seconds. Managers and the pool are reached through their class instances, and a step whose
 * instance is null is skipped.
 */
#include "enemies/rewarding_health.h"

#include "enemies/enemy_manager.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/object_counter.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "scripting/checkpoint_enable.h"
#include "scripting/level_controller.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr float kBodyStays = 5;  // seconds from the death to removal or the return to the pool
constexpr int kPlayerDeathFailsAfter = 5;
// Health and ammunition rewards: an integer from 5 to 9.
constexpr int kRewardFrom = 5;
// The upper bound is exclusive, so a largest reward of 10 would need 11 here.
constexpr int kRewardTo = 10;

// Relies on the numeric order of WeaponType: a type numbered after Sniper gets no bullets, so a
// new gun type has to be numbered at or below it.
bool IsFirearm(WeaponType type) {
  return static_cast<int>(type) <= static_cast<int>(WeaponType::Sniper);
}

// Every gun the player carries in an active hand gets the bullets; fists and blades none.
void AddBullets(SceneObject& player, int bullets) {
  auto* inventory = player.GetComponent<CharacterInventory>();
  if (!inventory) return;
  // The amount is not shared out: with two active firearms, a draw of 7 adds 7 to each.
  for (const WeaponSlot& slot : inventory->Weapons) {
    SceneObject* item = slot.RightItem.get();
    if (!item || !item->activeSelf()) continue;
    if (Gun* gun = item->GetComponent<Gun>(); gun && IsFirearm(gun->Type))
      gun->BulletInventory = Prefs::Saturated(gun->BulletInventory, bullets);
  }
}
}  // namespace

// The flag goes up after the base has enabled and comes down before the base disables, so
// registered() is false while either base call runs.
void RewardingHealth::OnEnable() {
  HealthComponent::OnEnable();
  registered_ = true;
}

void RewardingHealth::OnDisable() {
  registered_ = false;
  HealthComponent::OnDisable();
}

void RewardingHealth::OnDead() {
  HealthComponent::OnDead();
  killed = CountDeath();
  ApplyLevelRules(killed);
  // A death on the player's side ends here: no reward is paid and no removal or return of the body
  // is started.
  if (!isEnemy) {
    if (GameStateManager* gsm = GameStateManager::instance) {
      gsm->CharacterFell(object());
      gsm->LevelFailed(kPlayerDeathFailsAfter);
    }
    return;
  }
  PayReward();
  if (CanDieCompletely) {
    if (AfterDeathReward)
      DropReward();
    else
      Log::Write("AfterDeathReward no Assign to " + object().name);
    // The counter goes down at the death itself, not when the body disappears 5 s later.
    if (ObjectCounter* counter = ObjectCounter::instence) counter->OnDecrease();
    CallLater("RemoveDeadBody", kBodyStays);
  } else if (AfterDeathReward) {
    DropReward();
  }
}

void RewardingHealth::Apply(KillRule rule) {
  switch (rule) {
    case KillRule::CompleteLevel:
      if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
      break;
    case KillRule::EnableCheckpoint:
      if (checkpointEnable* gate = checkpointEnable::instance) gate->EnableCheckpoint();
      break;
    case KillRule::LevelControllerCompletes:
      if (levelController* controller = levelController::instance) {
        controller->LevelCompete();
        // Cleared last, so the flag is down after this step whatever LevelCompete did to it.
        controller->levelCompleted = false;
      }
      break;
    case KillRule::None:
      break;
  }
}

void RewardingHealth::PayReward() {
  GameStateManager* gsm = GameStateManager::instance;
  switch (rewadedType) {
    case RewadedType::Money: {
      const Range range = MoneyReward();
      const int n = Random::Range(range.from, range.to);
      // The cash is stored with or without a game state manager; only the notice needs one.
      Prefs::AddInt(keys::Cash, n);
      if (gsm) gsm->ShowMoneyRewardedText(n);
      break;
    }
    case RewadedType::Health: {
      // The notice shows the drawn amount even when no player with a motor was found to receive
      // it.
      const int n = Random::Range(kRewardFrom, kRewardTo);
      if (SceneObject* player = engine().FindWithTag("Player")) {
        if (auto* motor = player->GetComponent<CharacterMotor>()) {
          // A dead player is told to resurrect before the heal is sent, not after it.
          if (!motor->isAlive) motor->InputResurrect();
          motor->object().Send("Heal", Value(static_cast<float>(n)));
        }
      }
      if (gsm) gsm->ShowHealthRewarded(n);
      break;
    }
    case RewadedType::Bullet: {
      const int n = Random::Range(kRewardFrom, kRewardTo);
      if (SceneObject* player = engine().FindWithTag("Player")) AddBullets(*player, n);
      if (gsm) gsm->ShowBulletRewardedText(n);
      break;
    }
  }
}

void RewardingHealth::DropReward() {
  SceneObject* reward = AfterDeathReward.get();
  const Transform& place = RewardPosition ? RewardPosition->transform : transform();
  if (UsePool) {
    // The pool is searched by the template's name, and true limits it to buffered copies: when all
    // of them are handed out, no reward object appears.
    if (ObjectPool* pool = ObjectPool::instance)
      pool->GetObjectForType(reward->name, true, place.position());
    // The body's return begins together with the reward, even when there was no pool to supply
    // one.
    StartSequence(BackToPool());
  } else {
    // A fresh copy takes the rotation as well; a pooled one is given only the position.
    engine().Copy(*reward, place.position(), place.rotation());
  }
}

// The caller's two integers belong together: the scene activation last seen and the deaths counted
// in it. With 3 and 12 stored, the first call in activation 4 makes them 4 and 0, and further
// calls in that activation leave the count alone.
void RewardingHealth::CountFromLevelStart(int* countedScene, int* count) const {
  const int scene = engine().sceneActivations();
  if (*countedScene == scene) return;
  *countedScene = scene;
  *count = 0;
}

Sequence RewardingHealth::BackToPool() {
  co_await Wait(kBodyStays);
  // The body comes back to life only as a free copy in the pool: one the pool cannot take back
  // would stand up at full health where it fell, so it stays down.
  ObjectPool* pool = ObjectPool::instance;
  // Settled once before the revival, so that reviving the body and pooling it directly follow the
  // same answer.
  const bool pooled = pool && pool->TakesBack(object());
  if (pooled) RespawnPlayer();
  // The wave manager takes the body back into the pool; it deactivates this object, so nothing
  // may follow in this sequence. With no manager the pool takes it back itself.
  if (EnemyManager* manager = EnemyManager::instance) manager->EnemyDeath(&object());
  else if (pooled) pool->PoolObject(&object());
}

void RewardingHealth::RemoveDeadBody() {
  engine().Remove(object());
}

void RewardingHealth::Describe(Reflect<RewardingHealth>& r) {
  r.about("What the game's two health components share beyond the kit's: a death is counted, may "
          "end or advance the level, fails it when the character is the player's side, pays the "
          "player, drops a reward object and, five seconds later, brings the body back for its "
          "wave to take into the pool");
  r.base<HealthComponent>();
  r.field("rewadedType", &RewardingHealth::rewadedType,
          "what the death pays: money, health or bullets");
  r.field("CanDieCompletely", &RewardingHealth::CanDieCompletely,
          "the body leaves the scene 5 s after its death");
  r.field("isEnemy", &RewardingHealth::isEnemy, "false: this character's death fails the level");
  r.field("UsePool", &RewardingHealth::UsePool, "the reward comes from the pool, not a fresh copy");
  r.field("AfterDeathReward", &RewardingHealth::AfterDeathReward, "a template");
  r.field("RewardPosition", &RewardingHealth::RewardPosition, "where the reward appears");
  r.field("killed", &RewardingHealth::killed, "the shared death count when this character died");
  // OnDead schedules the removal by this string, so the two names have to stay the same.
  r.call("RemoveDeadBody", &RewardingHealth::RemoveDeadBody);
}

}  // namespace outbreak
