#pragma once
#include "platform/nav/nav_geometry.h"

namespace outbreak {

class SceneObject;

// Adds the enabled NavMeshSource boxes and OffMeshLink links of `root` and every object under
// it that is (or will be, once `root` is) active. A box that is not usable is left out with a
// log line naming its object.
void CollectNavGeometry(const SceneObject& root, NavGeometry& out);

}  // namespace outbreak
