#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A map in the interface: the window draws the world from above in this object's rectangle,
// north (+Z) up, centred on the object tagged `followTag`, `metres` across the rectangle's
// narrower side, with that object's marker turned as it faces, a dot for every active object
// tagged `dotsTag`, and a pin on `marked` (held at the map's edge when it lies beyond it). Without
// `ground` only the marks are drawn, over the object's own picture (a radar). The view only shows:
// the game says what is marked.
class MapView : public Component {
 public:
  std::string followTag = "Player";
  std::string dotsTag = "Enemies";
  float metres = 60;
  // How far above the followed object the map cuts the world away, so that roofs and bridges
  // over it do not hide where it stands.
  float ceiling = 5;
  bool ground = true;
  Ref<SceneObject> marked;

  // The object the map is centred on, or null.
  const SceneObject* Followed() const;

  static void Describe(Reflect<MapView>& r);
};

}  // namespace outbreak
