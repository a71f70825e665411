#pragma once
// A map in the interface (platform/ui/map_view.h): its view from above, which the window draws in
// the map's rectangle, and the marks over it on the same projection: a pin on the marked place
// (held inside the map's edge when it lies beyond it), a dot for every tagged object on the map,
// and the followed object's arrow, turned the way it faces.
#include "app/client/ui_list.h"

namespace outbreak {

class MapView;

// Where a world point shows on a map, in window pixels: north (+Z) up, east (+X) right.
Vec2 MapPoint(const UiMap& map, Vec3 world);

// Adds the map's view (when it shows the ground) and then its marks to `out`; `visible` is the part
// of `rect` the masks above it let show, `scale` the layout's pixels per unit.
void GatherMap(const MapView& view, const ScreenRect& rect, const ScreenRect& visible, float scale,
               UiList& out);

}  // namespace outbreak
