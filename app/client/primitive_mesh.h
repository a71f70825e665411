#pragma once
// Triangle lists (positions only) of the unit primitives of world_list.h. Flat shading needs no
// normals: the fragment shader takes each face's from the positions themselves.
#include <vector>

#include "app/client/world_list.h"

namespace outbreak {

std::vector<Vec3> PrimitiveTriangles(Primitive primitive);

}  // namespace outbreak
