/*
 * Turns a map view into items of the interface's draw list: the ground first, then the marked
 * goal, the dots and the hero, so that later marks come after earlier ones. GatherMap centres the
 * map on the followed object, MapPoint turns world positions into window pixels, and Mark adds the
 * icons. A mark that would not fit wholly inside the visible rectangle is left out.
 */
#include "app/client/map_marks.h"

#include <algorithm>
#include <cmath>

#include "app/client/icons.h"
#include "platform/engine/engine.h"
#include "platform/ui/map_view.h"

namespace outbreak {

namespace {
// Sizes in layout units.
constexpr float kHeroSize = 30;
constexpr float kDotSize = 14;
constexpr float kPinSize = 34;
constexpr Color kHeroColour{1, 1, 1, 1};
constexpr Color kDotColour{0.9f, 0.2f, 0.18f, 1};
constexpr Color kPinColour{1, 1, 1, 1};  // the marker icon is gold of itself

void Mark(UiList& out, Vec2 at, float side, const char* icon, Color colour, float turn = 0) {
  UiQuad q{{at.x - side / 2, at.y - side / 2, side, side}, colour, IconAtlas::IndexOf(icon)};
  q.turn = turn;
  // Pushed before the quad, because quads.size() is then the index the quad is about to get.
  out.order.push_back({UiItem::Kind::Quad, out.quads.size()});
  out.quads.push_back(q);
}

// Whether a mark of that size centred there lies wholly inside `r`.
bool Inside(const ScreenRect& r, Vec2 at, float side) {
  return at.x - side / 2 >= r.x && at.y - side / 2 >= r.y && at.x + side / 2 <= r.x + r.w &&
         at.y + side / 2 <= r.y + r.h;
}
}  // namespace

// Window y grows downwards, so z is subtracted: at 4 pixels per metre, a point 10 metres along +X
// and 5 along +Z lands 40 right and 20 up.
Vec2 MapPoint(const UiMap& map, Vec3 world) {
  const Vec2 middle = map.rect.Centre();
  return {middle.x + (world.x - map.centre.x) * map.pixelsPerMetre,
          middle.y - (world.z - map.centre.z) * map.pixelsPerMetre};
}

void GatherMap(const MapView& view, const ScreenRect& rect, const ScreenRect& visible, float scale,
               UiList& out) {
  const SceneObject* hero = view.Followed();
  UiMap map{rect, visible};
  if (hero) map.centre = hero->transform.position();
  // The shorter side spans `metres`: 200x300 pixels at 50 metres gives 4 pixels per metre. The
  // floor of 1 prevents a division by zero.
  map.pixelsPerMetre = std::min(rect.w, rect.h) / std::max(view.metres, 1.0f);
  map.ceiling = view.ceiling;
  if (view.ground) {
    out.order.push_back({UiItem::Kind::Map, out.maps.size()});
    out.maps.push_back(map);
  }

  if (const SceneObject* goal = view.marked.get(); goal && goal->activeInHierarchy()) {
    // A place beyond the map's edge is pinned on the edge, in its direction.
    const float side = kPinSize * scale, half = side / 2;
    Vec2 at = MapPoint(map, goal->transform.position());
    // std::clamp needs its upper bound no lower than its lower one, hence the inner max when the
    // visible part is narrower than the pin; Inside then drops the pin.
    at.x = std::clamp(at.x, visible.x + half,
                      std::max(visible.x + half, visible.x + visible.w - half));
    at.y = std::clamp(at.y, visible.y + half,
                      std::max(visible.y + half, visible.y + visible.h - half));
    if (Inside(visible, at, side)) Mark(out, at, side, "marker", kPinColour);
  }
  if (!view.dotsTag.empty())
    for (const SceneObject* enemy : view.engine().FindAllWithTag(view.dotsTag)) {
      const Vec2 at = MapPoint(map, enemy->transform.position());
      if (Inside(visible, at, kDotSize * scale)) Mark(out, at, kDotSize * scale, "dot", kDotColour);
    }
  if (hero) {
    // Facing +Z gives a turn of 0, facing +X a quarter turn.
    const Vec3 facing = hero->transform.forward();
    const Vec2 at = MapPoint(map, map.centre);
    if (Inside(visible, at, kHeroSize * scale))
      Mark(out, at, kHeroSize * scale, "map-hero", kHeroColour, std::atan2(facing.x, facing.z));
  }
}

}  // namespace outbreak
