/*
 * Eases the first entry of Episodes toward one of two rest positions and flips between them on a
 * click. Clicked moves no page itself: it switches objects on or off and flips `check`, and
 * OnFrame reads `check` on later frames to pick the position it approaches. `check` is thus the
 * state that joins the two.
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
  // Scales the remaining offset, so with 0.9 a page 100 units away is 90 away after one frame and
  // 81 after two. The step counts frames, not time.
  page->anchoredPosition = target + (page->anchoredPosition - target) * normalizedValue;
}

void LevelOnOff::Clicked() {
  // From `check` false, a click shows level[0] and hides pages 1 and 2; the next click does the
  // reverse.
  const bool wasChecked = check;
  if (!level.empty() && level[0]) level[0]->SetActive(!wasChecked);
  SetActive(Page(Episodes, 0), true);
  SetActive(Page(Episodes, 1), wasChecked);
  SetActive(Page(Episodes, 2), wasChecked);
  check = !wasChecked;
}

void LevelOnOff::Describe(Reflect<LevelOnOff>& r) {
  r.about("Slides the first episode page between two rest positions and swaps the episode and "
          "level views");
  r.field("normalizedValue", &LevelOnOff::normalizedValue,
          "the share of the remaining offset each frame keeps: 0 snaps at once, near 1 glides");
  r.field("Episodes", &LevelOnOff::Episodes, "the three page rectangles");
  r.field("level", &LevelOnOff::level,
          "the share of the remaining offset each frame keeps: 0 snaps at once, near 1 glides");
  r.field("episode1Temp", &LevelOnOff::episode1Temp,
          "the rest positions for `check` true and false");
  r.field("T", &LevelOnOff::T, "the rest positions for `check` true and false");
  r.field("check", &LevelOnOff::check,
          "the share of the remaining offset each frame keeps: 0 snaps at once, near 1 glides");
  r.call("Clicked", &LevelOnOff::Clicked);
}

OUTBREAK_COMPONENT(LevelOnOff)

}  // namespace outbreak
