#pragma once
// Triangle lists (positions only) of the unit primitives of world_list.h. Flat shading needs no
// normals: the fragment shader takes each face's from the positions themselves.
#include <vector>

#include "app/client/world_list.h"

namespace outbreak {

// `around`: segments round a ball or cylinder; `rings`: a ball's bands from pole to pole (both at
// least 3).
std::vector<Vec3> PrimitiveTriangles(Primitive primitive, int around = 12, int rings = 6);

}  // namespace outbreak
