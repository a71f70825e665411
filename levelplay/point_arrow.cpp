/*
 * Keeps the player's arrow and its description on the current entry of two parallel lists. OnFrame
 * records the times at which a player was present, and FollowRuns turns each of those into a call
 * of Follow once the delay has passed. updateArrowDestination moves the shared index `i` on, and
 * whatever runs afterwards reads the new value. Apart from this, spawn brings in the companion
 * behind a fade.
 */
#include "levelplay/point_arrow.h"

#include <algorithm>

#include "levelplay/game_state_manager.h"
#include "levelplay/level_manager.h"
#include "levelplay/rotate_toward_point.h"
#include "levelplay/show_distence.h"
#include "platform/kit/character_motor.h"

namespace outbreak {

PointArrow* PointArrow::instance = nullptr;

namespace {
// Frame times are sums of float steps; a wait due to within this is due.
constexpr double kDueEpsilon = 1e-6;
constexpr float kCompanionFade = 2.0f;
}  // namespace

template <class T>
const T* PointArrow::Entry(const std::vector<T>& list) const {
  // Each list is clamped by its own length, so they may differ: with `i` at 4, a list of three
  // gives its entry 2 and a list of six its entry 4. The pointer is good only until the list
  // changes.
  if (list.empty()) return nullptr;
  const size_t index = i < 0 ? 0 : static_cast<size_t>(i);
  return &list[index < list.size() ? index : list.size() - 1];
}

// The sequence has to be started on each enable, because it does not outlive a disable.
void PointArrow::OnEnable() {
  Player = Ref<SceneObject>(engine().FindWithTag("Player"));
  instance = this;
  StartSequence(FollowRuns());
}

void PointArrow::OnStart() {
  if (ArrowCanvas) ArrowCanvas->SetActive(true);
}

// Waits stop with the object; none is pending once it is off.
void PointArrow::OnDisable() {
  // With checked_ at -1 the next look has no lower bound, so a run kept from before the disable
  // would fall due at once. Both runs are therefore dropped with it.
  running_ = false;
  hasPrevious_ = false;
  checked_ = -1;
}

void PointArrow::OnRemove() {
  if (instance == this) instance = nullptr;
}

void PointArrow::OnFrame() {
  const double now = engine().time().time;
  if (!Player) {
    Player = Ref<SceneObject>(engine().FindWithTag("Player"));
    // Only the first frame without a player closes the run; its waits still fall due from
    // previous_.
    if (running_) {
      previous_ = current_;
      hasPrevious_ = true;
      running_ = false;
    }
    // A player found just now starts its run in the next frame.
    return;
  }
  if (running_) {
    current_.last = now;
  } else {
    current_ = {now, now};
    running_ = true;
  }
}

Sequence PointArrow::FollowRuns() {
  for (;;) {
    co_await NextFrame();
    const double now = engine().time().time;
    // Waits started in (checked_ - delay, now - delay] fall due in this frame.
    const double from = checked_ < 0 ? -1e300 : checked_ - kFollowDelay + kDueEpsilon;
    // For a player first seen at 10.0 and looks at 11.4 and 11.5, the window is 9.9 to 10.0, so
    // the first Follow comes at 11.5. The epsilon stops float error from pushing it a frame later.
    const double to = now - kFollowDelay + kDueEpsilon;
    checked_ = now;
    // The run counts as a span: it is due when it overlaps the window.
    auto dueIn = [&](const Run& run) { return run.first <= to && run.last > from; };
    bool due = false;
    if (hasPrevious_) {
      due = dueIn(previous_);
      if (previous_.last <= to) hasPrevious_ = false;  // all of its waits have ended
    }
    if (running_ && dueIn(current_)) due = true;
    // One call is enough when both runs are due, since Follow reads only the present state.
    if (due) Follow();
  }
}

void PointArrow::Follow() {
  // The arrow is fetched anew from the motor, so a replaced player brings its own; without a motor
  // the old reference stays.
  if (SceneObject* player = Player.get())
    if (auto* motor = player->GetComponent<CharacterMotor>()) playerArrow = motor->PlayerArrow;
  if (const Ref<SceneObject>* target = Entry(CheckPointForArrow)) {
    AimTurner(*target);
    Destination = *target;
  }
  if (const std::string* text = Entry(arrowtext))
    if (ShowDistence::Instence) ShowDistence::Instence->showDiscription(*text);
}

void PointArrow::updateArrowDestination() {
  // The list's last entry stays in place past its end, so the counter stops there too.
  const size_t longest = std::max(CheckPointForArrow.size(), arrowtext.size());
  // With three entries `i` stops at 3, where Entry still gives the last one.
  if (i < static_cast<int>(longest)) i += 1;
  // Only the turner is aimed at once. Destination waits for the next Follow, and the text for that
  // or for updatearrowText.
  if (const Ref<SceneObject>* target = Entry(CheckPointForArrow)) AimTurner(*target);
}

void PointArrow::AimTurner(const Ref<SceneObject>& target) {
  if (SceneObject* arrow = playerArrow.get())
    if (auto* turner = arrow->GetComponent<RotateTowardPoint>()) turner->Destination = target;
}

void PointArrow::updatearrowText() {
  if (const std::string* text = Entry(arrowtext))
    if (ShowDistence::Instence) ShowDistence::Instence->showDiscription(*text);
}

void PointArrow::OffArrow() {
  if (playerArrow) playerArrow->SetActive(false);
  if (ArrowCanvas) ArrowCanvas->SetActive(false);
}

void PointArrow::spawn() {
  GameStateManager* gsm = GameStateManager::instance;
  if (gsm && gsm->fadeIn) gsm->fadeIn->SetActive(true);
  StartSequence(SpawnBehindFade());
}

// The companion appears while the screen is faded out.
Sequence PointArrow::SpawnBehindFade() {
  co_await Wait(kCompanionFade);
  // Looked up again, as the instance may have changed during the wait.
  GameStateManager* gsm = GameStateManager::instance;
  if (gsm && gsm->fadeIn) gsm->fadeIn->SetActive(false);
  if (LevelManager* level = LevelManager::instance) {
    level->InstenceSpawnCompanion = true;
    level->spawnCompanion();
  }
}

void PointArrow::Describe(Reflect<PointArrow>& r) {
  r.about("The arrow that points the player to the next checkpoint, with its description text");
  r.field("Player", &PointArrow::Player, "the player the arrow sits over");
  r.field("playerArrow", &PointArrow::playerArrow, "the arrow itself");
  r.field("ArrowCanvas", &PointArrow::ArrowCanvas, "the arrow's canvas");
  r.field("Destination", &PointArrow::Destination, "where the arrow points now");
  r.field("CheckPointForArrow", &PointArrow::CheckPointForArrow,
          "the checkpoints the arrow points at, in order");
  r.field("arrowtext", &PointArrow::arrowtext, "the description shown for each checkpoint");
  r.call("updateArrowDestination", &PointArrow::updateArrowDestination);
  r.call("updatearrowText", &PointArrow::updatearrowText);
  r.call("OffArrow", &PointArrow::OffArrow);
  r.call("spawn", &PointArrow::spawn);
}

OUTBREAK_COMPONENT(PointArrow)

}  // namespace outbreak
