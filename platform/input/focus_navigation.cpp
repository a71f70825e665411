/*
 * Turns a laid-out screen into an ordered list of widgets the keys can reach, and picks one from
 * it as the focus. FirstFocus and MoveFocus both build that list afresh through FocusTargets, so
 * nothing is remembered between calls and a widget that is no longer reachable drops out by
 * itself. Tab steps through the list by index, while arrows ignore the index and score the
 * rectangles by distance, using list order only to settle ties. ScreenCovered stands apart and
 * looks at everything placed, not just at widgets.
 */
#include "platform/input/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/engine/scene_object.h"
#include "platform/ui/focus_start.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/touch_control.h"

namespace outbreak {
namespace {

float Area(const ScreenRect& r) {
  return r.w * r.h;
}

const PlacedObject* Entry(const std::vector<const PlacedObject*>& targets, const SceneObject* o) {
  for (const PlacedObject* p : targets)
    if (p->object == o) return p;
  return nullptr;
}

// An enabled mark wins at once, whatever its size. Otherwise an area has to be larger by more than
// 0.5 to take over, so rounding in the layout can't unseat the earlier of two equal widgets: after
// 4000.0, an area of 4000.3 changes nothing.
const SceneObject* Start(const std::vector<const PlacedObject*>& targets) {
  const PlacedObject* best = nullptr;
  for (const PlacedObject* p : targets) {
    if (const FocusStart* mark = p->object->GetComponent<FocusStart>(); mark && mark->enabled())
      return p->object;
    if (!best || Area(p->visible) > Area(best->visible) + 0.5f) best = p;
  }
  return best ? best->object : nullptr;
}

const SceneObject* Nearest(const std::vector<const PlacedObject*>& targets,
                           const PlacedObject& from, FocusMove move) {
  // The helpers below pick x or y by comparing their flag with this one: for Left and Right
  // "along" is x, for Up and Down it is y.
  const bool across = move == FocusMove::Left || move == FocusMove::Right;
  const float sign = move == FocusMove::Right || move == FocusMove::Down ? 1.0f : -1.0f;
  const ScreenRect& a = from.visible;
  // Along the move and across it, for a rectangle: its start, its end and its middle.
  auto lo = [&](const ScreenRect& r, bool along) { return along == across ? r.x : r.y; };
  auto hi = [&](const ScreenRect& r, bool along) {
    return along == across ? r.x + r.w : r.y + r.h;
  };
  auto mid = [&](const ScreenRect& r, bool along) { return (lo(r, along) + hi(r, along)) / 2; };
  const PlacedObject* best = nullptr;
  std::tuple<int, float, float> bestKey;
  for (const PlacedObject* p : targets) {
    // Comparing addresses works because `from` is itself an entry of `targets`.
    if (p == &from) continue;
    const ScreenRect& b = p->visible;
    // Only what lies ahead: its middle past the focused widget's middle.
    if ((mid(b, true) - mid(a, true)) * sign <= 0.5f) continue;
    // Overlapping rectangles would give a negative gap; they count as touching.
    const float gap =
        std::max(0.0f, sign > 0 ? lo(b, true) - hi(a, true) : lo(a, true) - hi(b, true));
    const float off = std::abs(mid(b, false) - mid(a, false));
    const bool beside = lo(b, false) < hi(a, false) && lo(a, false) < hi(b, false);
    // What is more than half as far off the line as it is ahead lies another way.
    if (!beside && 2 * off > (mid(b, true) - mid(a, true)) * sign) continue;
    // Tuples compare left to right, so a widget beside beats one that isn't at any distance.
    // Moving right from x 0..100, y 0..40 to x 150..250, y 60..100: ahead 150, off 60, not beside;
    // 2 * 60 is within 150, so it stays with key (1, 50 + 120, 60).
    const std::tuple<int, float, float> key =
        beside ? std::tuple(0, gap, off) : std::tuple(1, gap + 2 * off, off);
    if (!best || key < bestKey) {
      best = p;
      bestKey = key;
    }
  }
  return best ? best->object : from.object;
}

}  // namespace

// The pointers lead into the screen's own list, so use them before that screen is laid out again.
std::vector<const PlacedObject*> FocusTargets(const ScreenLayout& screen) {
  std::vector<const PlacedObject*> targets;
  for (const PlacedObject& p : screen.placed()) {
    if (!p.widget || dynamic_cast<const TouchControl*>(p.widget)) continue;
    if (screen.ReachOf(*p.object).reachable()) targets.push_back(&p);
  }
  std::stable_sort(targets.begin(), targets.end(),
                   [](const PlacedObject* a, const PlacedObject* b) {
                     return a->visible.Centre().y < b->visible.Centre().y;
                   });
  // Rows, each sorted left to right.
  for (size_t start = 0; start < targets.size();) {
    const ScreenRect& first = targets[start]->visible;
    // Starting one past the row's first widget keeps the loop advancing even when that widget has
    // no height.
    size_t end = start + 1;
    while (end < targets.size() && targets[end]->visible.Centre().y < first.y + first.h) ++end;
    std::stable_sort(targets.begin() + static_cast<std::ptrdiff_t>(start),
                     targets.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const PlacedObject* a, const PlacedObject* b) {
                       return a->visible.Centre().x < b->visible.Centre().x;
                     });
    start = end;
  }
  return targets;
}

const SceneObject* FirstFocus(const ScreenLayout& screen) {
  return Start(FocusTargets(screen));
}

const SceneObject* MoveFocus(const ScreenLayout& screen, const SceneObject* from, FocusMove move) {
  const std::vector<const PlacedObject*> targets = FocusTargets(screen);
  const PlacedObject* at = Entry(targets, from);
  // A null or vanished `from` ends here, and so does an empty list; past this point n is at least
  // 1.
  if (!at) return Start(targets);
  if (move == FocusMove::Next || move == FocusMove::Previous) {
    const size_t n = targets.size();
    const size_t i =
        static_cast<size_t>(std::find(targets.begin(), targets.end(), at) - targets.begin());
    // Adding n - 1 steps back without going below zero in unsigned arithmetic: with n = 3,
    // Previous from 0 gives 2.
    return targets[(i + (move == FocusMove::Next ? 1 : n - 1)) % n]->object;
  }
  return Nearest(targets, *at, move);
}

bool ScreenCovered(const ScreenLayout& screen) {
  const ScreenRect all = screen.screen();
  for (const PlacedObject& p : screen.placed()) {
    // A catching object without a widget still counts, since the cast of null gives null. One
    // object has to cover the screen alone; two halves don't add up.
    if (!p.catches || dynamic_cast<const TouchControl*>(p.widget)) continue;
    const ScreenRect& r = p.visible;
    if (r.x <= all.x + 0.5f && r.y <= all.y + 0.5f && r.x + r.w >= all.w - 0.5f &&
        r.y + r.h >= all.h - 0.5f)
      return true;
  }
  return false;
}

}  // namespace outbreak
