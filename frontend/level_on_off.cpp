/*
 * Clicked flips the state and switches objects on or off, but moves nothing itself. The movement
 * happens in OnFrame, which reads check to pick the target and keeps easing page 0 towards it.
 * Unset or absent pages are skipped.
 */
#include "frontend/level_on_off.h"

#include "platform/engine/scene_object.h"

namespace outbreak {
namespace {

void SetActive(RectTransform* page, bool active) {
  if (page) page->object().SetActive(active);
}

RectTransform* Page(const std::vector<Ref<RectTransform>>& pages, size_t i) {
  return i < pages.size() ? pages[i].get() : nullptr;
}

}  // namespace

void LevelOnOff::OnFrame() {
  RectTransform* page = Page(Episodes, 0);
  RectTransform* rest = check ? episode1Temp.get() : T.get();
  if (!page || !rest) return;
  const Vec2 target = rest->anchoredPosition;
  // With normalizedValue 0.9 an offset of 100 becomes 90, then 81; at 1 the page would not move.
  page->anchoredPosition = target + (page->anchoredPosition - target) * normalizedValue;
}

void LevelOnOff::Clicked() {
  // The old state drives the switches below: a click while check is false shows level[0], hides
  // pages 1 and 2, and sends page 0 towards episode1Temp.
  const bool wasChecked = check;
  if (!level.empty() && level[0]) level[0]->SetActive(!wasChecked);
  SetActive(Page(Episodes, 0), true);
  SetActive(Page(Episodes, 1), wasChecked);
  SetActive(Page(Episodes, 2), wasChecked);
  check = !wasChecked;
}

void LevelOnOff::Describe(Reflect<LevelOnOff>& r) {
  r.field("normalizedValue", &LevelOnOff::normalizedValue);
  r.field("Episodes", &LevelOnOff::Episodes);
  r.field("level", &LevelOnOff::level);
  r.field("episode1Temp", &LevelOnOff::episode1Temp);
  r.field("T", &LevelOnOff::T);
  r.field("check", &LevelOnOff::check);
  r.call("Clicked", &LevelOnOff::Clicked);
}

OUTBREAK_COMPONENT(LevelOnOff)

}  // namespace outbreak
