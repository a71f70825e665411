#include "bot/level_run.h"

#include <string>

#include "bot/level_pilot.h"
#include "bot/world_hash.h"
#include "levelplay/game_state_manager.h"
#include "platform/session/game_session.h"
#include "platform/store/prefs.h"
#include "platform/store/profile_store.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

constexpr int kEndlessStart = 100;  // asks the gameplay scene for the endless level
// A paused game (a result screen) still runs frames; this many real seconds of them end the run.
constexpr double kRealSecondsPerGameSecond = 2;

constexpr int kTutorialOver = 7;       // the in-level tutorial's last step done
constexpr int kWeaponScreenShown = 5;  // the step the menus' guided visit of the weapons leaves

bool AfterTheFirstLevel(const LevelPlan& plan) {
  return plan.endless || plan.level > 0;
}

double LimitOf(const RunSettings& settings, bool endless) {
  if (endless) return settings.endlessSeconds;
  const GameStateManager* gsm = GameStateManager::instance;
  if (gsm && gsm->useTimeLimit) return gsm->minutes * 60.0 + gsm->seconds + settings.timedSlack;
  return settings.untimedSeconds;
}

}  // namespace

void AsAPlayerWhoCameThisFar(const LevelPlan& plan, ProfileStore& profile) {
  if (AfterTheFirstLevel(plan)) profile.Write(keys::IsTutorial, int32_t{kTutorialOver});
}

void BetweenLevels(const LevelPlan& next, ProfileStore& profile) {
  if (AfterTheFirstLevel(next) && profile.GetInt(keys::IsTutorial) < kWeaponScreenShown)
    profile.Write(keys::IsTutorial, int32_t{kWeaponScreenShown});
}

LevelResult PlayLevel(const LevelPlan& plan, const RunSettings& settings, ProfileStore& profile,
                      std::ostream* trace) {
  GameSession session({&profile, settings.seed});
  Engine& engine = session.engine();

  Prefs::SetInt(keys::CurrentSelectedLevel, plan.level);
  if (plan.endless) Prefs::SetInt(keys::UnlimitedLevel, kEndlessStart);
  Prefs::SetInt(keys::IsUpdated, settings.upgraded ? 1 : 0);
  engine.LoadScene(plan.endless ? "GamePlay" : "StoryOne_Levels");
  // The load activates at the end of the first frame; the second runs the level's starts.
  session.Frames(2, settings.frameSeconds);

  PilotSettings pilotSettings;
  pilotSettings.trace = trace;
  LevelPilot pilot(session, pilotSettings);
  const double start = engine.time().time;
  const double limit = LimitOf(settings, plan.endless);
  const double realStart = engine.time().unscaledTime;
  while (!pilot.outcome()) {
    pilot.Act();
    session.Frame(settings.frameSeconds);
    pilot.Observe();
    const double played = engine.time().time - start;
    if (played >= limit ||
        engine.time().unscaledTime - realStart > kRealSecondsPerGameSecond * limit)
      break;
  }
  LevelResult result = pilot.tally();
  result.level = plan.level;
  result.endless = plan.endless;
  result.limitSeconds = limit;
  if (pilot.outcome())
    result.outcome = *pilot.outcome();
  else
    result.outcome = plan.endless ? LevelOutcome::HeldOut : LevelOutcome::OutOfTime;
  // The time the level took is the time until its result showed.
  result.gameSeconds = (pilot.finishedAt() >= 0 ? pilot.finishedAt() : engine.time().time) - start;
  result.stateHash = WorldHash(engine, profile);
  return result;
}

}  // namespace outbreak
