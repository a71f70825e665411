/*
 * Flattens the interface's object tree into a list of pixel rectangles, later ones on top, and
 * answers from it what a finger at a point would press. Lay must run first, and again once the
 * scene or window changes, because the list holds bare pointers to scene objects. TopAt finds the
 * uppermost rectangle that catches a point, HandlerOf climbs from it to the widget that acts, and
 * WidgetAt joins the two. ReachOf asks the reverse, where a given widget can be pressed, and
 * Describe words its answer.
 */
#include "platform/ui/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_tints.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touch_control.h"

namespace outbreak {

namespace {

// A rectangle in layout units, y up, as the anchors work.
struct Area {
  Vec2 min{0.0f};
  Vec2 size{0.0f};
};

// In a parent 200 by 100 at the origin, with anchors and pivot at 0.5, a position of (10, 0) and a
// sizeDelta of 100 by 100, the pivot lands at (110, 50) and the lower left corner at (60, 0).
Area Place(const RectTransform& rt, const Area& parent) {
  const Vec2 lo = parent.min + rt.anchorMin * parent.size;
  const Vec2 hi = parent.min + rt.anchorMax * parent.size;
  // A negative sizeDelta larger than the anchors' span gives size zero, never an inverted
  // rectangle.
  const Vec2 size = glm::max(hi - lo + rt.sizeDelta, Vec2(0.0f));
  const Vec2 pivotAt = lo + (hi - lo) * rt.pivot + rt.anchoredPosition;
  return {pivotAt - size * rt.pivot, size};
}

// The tint is applied before alpha is tested, so a picture that tints make fully transparent lets
// the finger through.
bool ShowsImage(const SceneObject& o, const SpriteTints* tints) {
  const Image* image = o.GetComponent<Image>();
  if (!image || !image->enabled() || !image->raycastTarget) return false;
  const Color shown = tints ? tints->ImageColor(image->sprite, image->color) : image->color;
  return shown.a > 0;
}

// Without tints no sprite counts as a shade, so Lay lifts no dialog.
bool ShadesScreen(const SceneObject& o, const SpriteTints* tints) {
  const Image* image = o.GetComponent<Image>();
  return tints && image && tints->Shades(image->sprite) && ShowsImage(o, tints);
}

int SortingOrder(const SceneObject& root) {
  const Canvas* canvas = root.GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

// The first component of the object of any of the pressable kinds, enabled or not.
Component* AnyPointerWidget(const SceneObject& o) {
  if (Button* b = o.GetComponent<Button>()) return b;
  if (Toggle* t = o.GetComponent<Toggle>()) return t;
  if (InputField* f = o.GetComponent<InputField>()) return f;
  return o.GetComponent<TouchControl>();
}

std::string Point(Vec2 units) {
  return "(" + std::to_string(static_cast<int>(std::lround(units.x))) + ", " +
         std::to_string(static_cast<int>(std::lround(units.y))) + ")";
}

}  // namespace

// Rectangles that only share an edge do not overlap: 0 to 10 and 10 to 20 give zero width and
// height.
ScreenRect ScreenRect::Within(const ScreenRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// A disabled component is passed over, so an enabled Toggle still acts on an object whose Button
// is off. Among enabled ones the order here decides.
Component* PointerWidgetOf(const SceneObject& o) {
  if (Button* b = o.GetComponent<Button>(); b && b->enabled()) return b;
  if (Toggle* t = o.GetComponent<Toggle>(); t && t->enabled()) return t;
  if (InputField* f = o.GetComponent<InputField>(); f && f->enabled()) return f;
  if (TouchControl* c = o.GetComponent<TouchControl>(); c && c->enabled()) return c;
  return nullptr;
}

// Buttons and toggles can refuse a press by their flag; for other widgets being active and enabled
// is enough.
bool TakesPresses(const Component& widget) {
  if (!widget.isActiveAndEnabled()) return false;
  if (const auto* b = dynamic_cast<const Button*>(&widget)) return b->interactable;
  if (const auto* t = dynamic_cast<const Toggle*>(&widget)) return t->interactable;
  return true;
}

void ScreenLayout::Lay(const Engine& engine, int width, int height, const SpriteTints* tints,
                       bool touch) {
  placed_.clear();
  index_.clear();
  // At least one pixel each way keeps the scale above zero, since sizes are divided by it below.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // The tighter side sets the scale, so the reference screen fits whole. A window 2 times its
  // width and 1.5 times its height gets 1.5, and the layout has spare units across.
  scale_ = std::min(static_cast<float>(width_) / kReferenceWidth, static_cast<float>(height_) / kReferenceHeight);
  const Area screen{{0, 0}, {static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_}};
  const float h = static_cast<float>(height_);
  // A dialog's panel and all on it lie over everything else, whatever root it belongs to: it
  // is laid out after the roots, in the order met.
  struct Lifted {
    const SceneObject* object;
    std::optional<Area> parent;
    ScreenRect clip;
  };
  std::vector<Lifted> lifted;
  // `parent`: the rectangle of the nearest object above with one; none outside every canvas.
  // `now`: the lifted dialog being laid out at last.
  auto walk = [&](auto& self, const SceneObject& o, const Area* parent, const ScreenRect& clip,
                  const SceneObject* now) -> void {
    // Returning here leaves out the whole subtree, not just this object.
    if (!o.activeInHierarchy()) return;
    // The stick and the pad are for fingers alone; a held button shows to the mouse as well.
    if (const TouchControl* c = o.GetComponent<TouchControl>();
        !touch && c && c->kind != TouchControlKind::Hold)
      return;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    Area area;
    const Area* mine = nullptr;
    if (rt) {
      area = Place(*rt, parent ? *parent : screen);
      mine = &area;
    } else if (parent) {
      // A widget without a rectangle of its own fills its parent's.
      area = *parent;
      mine = &area;
    }
    if (mine && ShadesScreen(o, tints)) {
      // On the second pass the dialog meets itself as `now` and is laid out; without this test it
      // would be put off again without end.
      if (&o != now) {
        // The parent's area is copied because the pointer leads to a local of a walk that will
        // have returned by then.
        lifted.push_back({&o, parent ? std::optional<Area>(*parent) : std::nullopt, clip});
        return;
      }
      // A screen-wide entry goes in just below the panel and catches every press beside it. It is
      // left out of index_, so Find still gives the panel's own entry.
      PlacedObject shade;
      shade.object = &o;
      shade.rect = this->screen();
      shade.visible = shade.rect;
      shade.catches = true;
      shade.shade = true;
      placed_.push_back(shade);
    }
    if (mine) {
      PlacedObject p;
      p.object = &o;
      // Flips from y up to y down. With a height of 600, a scale of 2, and an area from y 10 to
      // 50, the top is 600 - 100 = 500 and the height 80.
      p.rect = {area.min.x * scale_, h - (area.min.y + area.size.y) * scale_, area.size.x * scale_,
                area.size.y * scale_};
      // `rect` stays whole for measuring, while `visible` is what masks leave and what a finger
      // can hit.
      p.visible = p.rect.Within(clip);
      p.widget = PointerWidgetOf(o);
      p.catches = p.widget || ShowsImage(o, tints);
      // Taken before the push, so the count is the new entry's position.
      index_[&o] = placed_.size();
      placed_.push_back(p);
    }
    ScreenRect inner = clip;
    // A mask narrows its children, not itself, and nested masks add up because the outer clip is
    // applied again.
    if (mine && o.GetComponent<RectMask>()) inner = placed_[index_[&o]].rect.Within(clip);
    for (auto& child : o.children()) self(self, *child, mine, inner, now);
  };
  std::vector<const SceneObject*> roots;
  for (auto& root : engine.roots()) roots.push_back(root.get());
  // The sort must be stable, so that roots of equal order keep their scene order.
  std::stable_sort(roots.begin(), roots.end(), [](const SceneObject* a, const SceneObject* b) {
    return SortingOrder(*a) < SortingOrder(*b);
  });
  for (const SceneObject* root : roots) walk(walk, *root, nullptr, this->screen(), nullptr);
  // Counts by index because a dialog inside a dialog is appended during the loop; it comes later
  // and so lies on top.
  for (size_t i = 0; i < lifted.size(); ++i) {
    const Lifted dialog = lifted[i];  // the walk may lift more, which moves the list
    walk(walk, *dialog.object, dialog.parent ? &*dialog.parent : nullptr, dialog.clip, dialog.object);
  }
}

// Rounds to the nearest pixel, at least 1: size 15 at a scale of 1.5 is 22.5, which gives 23.
int ScreenLayout::TextPixels(int fontSize) const {
  return std::max(1, static_cast<int>(static_cast<float>(fontSize) * scale_ + 0.5f));
}

// The pointer is into placed_, so it holds only until the next Lay.
const PlacedObject* ScreenLayout::Find(const SceneObject& object) const {
  auto it = index_.find(&object);
  return it == index_.end() ? nullptr : &placed_[it->second];
}

bool ScreenLayout::RectOf(const SceneObject& object, ScreenRect* out) const {
  const PlacedObject* p = Find(object);
  if (p) *out = p->rect;
  return p != nullptr;
}

// Walks backwards because later entries lie on top.
const PlacedObject* ScreenLayout::TopAt(float x, float y) const {
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
    if (it->catches && it->visible.Contains(x, y)) return &*it;
  return nullptr;
}

// A press on a picture inside a button goes to the button. A shade has no handler, so a press on
// it reaches nothing beneath. The climb ends at the first ancestor that was not laid out.
Component* ScreenLayout::HandlerOf(const PlacedObject& entry) const {
  if (entry.shade) return nullptr;
  for (const SceneObject* o = entry.object; o; o = o->parent()) {
    const PlacedObject* p = Find(*o);
    if (!p) break;
    if (p->widget) return p->widget;
  }
  return nullptr;
}

Component* ScreenLayout::WidgetAt(float x, float y) const {
  const PlacedObject* top = TopAt(x, y);
  return top ? HandlerOf(*top) : nullptr;
}

// The order of the tests decides which reason is given when several apply: a disabled widget of
// zero size reports Disabled.
Reach ScreenLayout::ReachOf(const SceneObject& object) const {
  Reach r;
  auto fail = [&r](Reach::Why why) {
    r.why = why;
    return r;
  };
  if (!object.activeInHierarchy()) return fail(Reach::Why::Inactive);
  Component* widget = PointerWidgetOf(object);
  if (!widget)
    return fail(AnyPointerWidget(object) ? Reach::Why::Disabled : Reach::Why::NotAWidget);
  // An active widget can still have no entry, such as a stick when Lay ran without touch.
  const PlacedObject* self = Find(object);
  if (!self) return fail(Reach::Why::OffScreen);
  if (self->rect.Empty()) return fail(Reach::Why::ZeroSize);
  const ScreenRect shown = self->visible.Within(screen());
  if (shown.Empty()) return fail(Reach::Why::OffScreen);
  if (!TakesPresses(*widget)) return fail(Reach::Why::NotInteractable);

  // The edges of everything that may lie on top cut the shown part into cells, each of which is
  // wholly visible or wholly covered.
  const size_t at = static_cast<size_t>(self - placed_.data());
  std::vector<float> xs{shown.x, shown.x + shown.w}, ys{shown.y, shown.y + shown.h};
  for (size_t i = at + 1; i < placed_.size(); ++i) {
    const PlacedObject& p = placed_[i];
    // Only entries laid out later can cover this one, and those that catch nothing or lie
    // elsewhere would add needless cells.
    if (!p.catches || p.visible.Within(shown).Empty()) continue;
    for (float x : {p.visible.x, p.visible.x + p.visible.w})
      if (x > shown.x && x < shown.x + shown.w) xs.push_back(x);
    for (float y : {p.visible.y, p.visible.y + p.visible.h})
      if (y > shown.y && y < shown.y + shown.h) ys.push_back(y);
  }
  // Shared edges are dropped, as they would make cells of no width or height.
  auto sortUnique = [](std::vector<float>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  };
  sortUnique(xs);
  sortUnique(ys);
  // Pictures inside the widget count as its own, since HandlerOf climbs from them to it.
  auto mine = [&](Vec2 p) {
    const PlacedObject* top = TopAt(p.x, p.y);
    return top && HandlerOf(*top) == widget;
  };
  float area = 0, largest = 0;
  Vec2 weighted{0.0f}, largestCentre{0.0f};
  // One test at a cell's centre settles the whole cell. For a widget 100 by 40 whose right part is
  // covered from x 60, the cells are 60 by 40 and 40 by 40; only the first counts, and the point
  // is (30, 20).
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      const ScreenRect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (!mine(cell.Centre())) continue;
      const float a = cell.w * cell.h;
      area += a;
      weighted += cell.Centre() * a;
      if (a > largest) {
        largest = a;
        largestCentre = cell.Centre();
      }
    }
  // Nothing was left to press, so the object on top at the middle is named; leaving here also
  // avoids dividing by zero below.
  if (area <= 0) {
    r.why = Reach::Why::Covered;
    r.coverPoint = shown.Centre();
    const PlacedObject* top = TopAt(r.coverPoint.x, r.coverPoint.y);
    r.cover = top ? top->object : nullptr;
    return r;
  }
  // The middle of what shows, unless the visible part bends round so that its middle is
  // covered (an L shape): then the middle of its largest piece.
  const Vec2 centre = weighted / area;
  r.point = mine(centre) ? centre : largestCentre;
  return r;
}

std::string ScreenLayout::Describe(const Reach& reach) const {
  switch (reach.why) {
    case Reach::Why::Reachable:
      // Points are given in layout units rather than pixels, rounded to whole numbers.
      return "is reachable at " + Point(ToUnits(reach.point));
    case Reach::Why::Inactive:
      return "is inactive";
    case Reach::Why::Disabled:
      return "is disabled";
    case Reach::Why::NotAWidget:
      return "carries no button, toggle, input field or touch control";
    case Reach::Why::OffScreen:
      return "is off screen";
    case Reach::Why::ZeroSize:
      return "has zero size";
    case Reach::Why::NotInteractable:
      return "is not interactable";
    case Reach::Why::Covered:
      return "is covered by " + (reach.cover ? reach.cover->Path() : std::string("nothing")) +
             " at " + Point(ToUnits(reach.coverPoint));
  }
  return {};
}

}  // namespace outbreak
