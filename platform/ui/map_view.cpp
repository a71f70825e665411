/*
 * Looks up the object a map centres on and registers the map's settings. It draws nothing itself.
 */
#include "platform/ui/map_view.h"

#include "platform/engine/engine.h"

namespace outbreak {

// Searches anew on each call and keeps no pointer, so a change of tag or of the tagged object
// shows at the next call. An empty tag gives null without a search.
const SceneObject* MapView::Followed() const {
  return followTag.empty() ? nullptr : engine().FindWithTag(followTag);
}

void MapView::Describe(Reflect<MapView>& r) {
  r.about(
      "A map in the interface: the window draws the world from above in this rectangle, "
      "centred on the followed object, with its marker, dots for the tagged objects and a pin "
      "on the marked one");
  r.field("followTag", &MapView::followTag, "the tag of the object the map is centred on");
  r.field("dotsTag", &MapView::dotsTag, "the tag of the objects shown as dots; empty for none");
  // The narrower side sets the scale: at 60 metres, a rectangle twice as wide as it is high spans
  // 120 metres across.
  r.field("metres", &MapView::metres, "how much of the world the rectangle's narrower side spans");
  r.field("ceiling", &MapView::ceiling,
          "metres above the followed object from which the world is cut away");
  r.field("ground", &MapView::ground,
          "whether the world is drawn under the marks; without it they lie on the panel (a radar)");
  r.field("marked", &MapView::marked, "the place the map pins; none for no pin");
}

OUTBREAK_COMPONENT(MapView)

}  // namespace outbreak
