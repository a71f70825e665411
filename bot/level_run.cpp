#include "bot/level_run.h"

#include <string>

#include "bot/level_pilot.h"
#include "levelplay/game_state_manager.h"
#include "platform/session/game_session.h"
#include "platform/session/world_hash.h"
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

LevelRun::LevelRun(const LevelPlan& plan, const RunSettings& settings, ProfileStore& profile,
                   std::ostream* trace, const std::function<void(GameSession&)>& ready)
    : plan_(plan),
      settings_(settings),
      profile_(profile),
      session_(std::make_unique<GameSession>(LaunchOptions{&profile, settings.seed})) {
  session_->input().SetTints(settings.tints);
  Engine& engine = session_->engine();
  Prefs::SetInt(keys::CurrentSelectedLevel, plan.level);
  if (plan.endless) Prefs::SetInt(keys::UnlimitedLevel, kEndlessStart);
  Prefs::SetInt(keys::IsUpdated, settings.upgraded ? 1 : 0);
  engine.LoadScene(SceneOf(plan));
  if (ready) ready(*session_);
  // The load activates at the end of the first frame; the second runs the level's starts.
  session_->Frames(2, settings.frameSeconds);

  PilotSettings pilotSettings = settings.pilot;
  pilotSettings.trace = trace;
  pilot_ = std::make_unique<LevelPilot>(*session_, pilotSettings);
  start_ = engine.time().time;
  limit_ = LimitOf(settings, plan.endless);
  realStart_ = engine.time().unscaledTime;
}

// The pilot lets go of the session's hands before the session goes.
LevelRun::~LevelRun() {
  pilot_.reset();
}

bool LevelRun::Step() {
  if (over_ || pilot_->outcome()) return false;
  const Engine& engine = session_->engine();
  pilot_->Act();
  session_->Frame(settings_.frameSeconds);
  pilot_->Observe();
  const double played = engine.time().time - start_;
  over_ = pilot_->outcome() || played >= limit_ ||
          engine.time().unscaledTime - realStart_ > kRealSecondsPerGameSecond * limit_;
  return !over_;
}

LevelResult LevelRun::Result() const {
  const Engine& engine = session_->engine();
  LevelResult result = pilot_->tally();
  result.level = plan_.level;
  result.endless = plan_.endless;
  result.limitSeconds = limit_;
  if (pilot_->outcome())
    result.outcome = *pilot_->outcome();
  else
    result.outcome = plan_.endless ? LevelOutcome::HeldOut : LevelOutcome::OutOfTime;
  // The time the level took is the time until its result showed.
  result.gameSeconds =
      (pilot_->finishedAt() >= 0 ? pilot_->finishedAt() : engine.time().time) - start_;
  result.stateHash = WorldHash(engine, profile_);
  return result;
}

LevelResult PlayLevel(const LevelPlan& plan, const RunSettings& settings, ProfileStore& profile,
                      std::ostream* trace) {
  LevelRun run(plan, settings, profile, trace);
  while (run.Step()) {
  }
  return run.Result();
}

}  // namespace outbreak
