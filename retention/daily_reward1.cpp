/*
 * A stored flag decides which copy lives: the one that finds it at zero sets it and survives scene
 * loads, while one that finds it set removes its own object.
 */
#include "retention/daily_reward1.h"

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

Ref<DailyReward1> DailyReward1::instance;

void DailyReward1::OnEnable() {
  if (Prefs::GetInt(keys::TimerFirstRun) != 0) {
    leaving_ = true;
    engine().Remove(object());
    return;
  }
  engine().SurviveSceneLoads(object());
  Prefs::SetInt(keys::TimerFirstRun, 1);
}

void DailyReward1::OnStart() {
  if (!leaving_) instance = Ref<DailyReward1>(this);
}

// The comparison keeps a departing copy, which was never published, from clearing the instance
// that belongs to the survivor.
void DailyReward1::OnRemove() {
  if (instance.get() == this) instance.reset();
}

void DailyReward1::recheck() {
  if (lockImage) lockImage->SetActive(a);
}

// The label belongs to the level list of whichever scene is up, found by its tag.
Ref<Text> DailyReward1::Label() {
  // Looked up on every call because a label kept from an earlier scene would be gone; without a
  // tagged object the result is empty.
  SceneObject* holder = engine().FindWithTag(kLabelTag);
  return holder ? Ref<Text>(holder->GetComponent<Text>()) : Ref<Text>();
}

void DailyReward1::Describe(Reflect<DailyReward1>& r) {
  r.about("The special-mission countdown: it keeps the special mission of the level list locked "
          "until its time runs out, then shows \"Unlocked\"");
  DescribeCountdown(r);
}

OUTBREAK_COMPONENT(DailyReward1)

}  // namespace outbreak
