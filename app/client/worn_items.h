#pragma once
// What a character has on, for the window: the worn meshes (worn_meshes.h) named by the Models of
// its active descendants, such as the accessory the customization screen shows on its stand or
// the one a level's hero put on ("Outfit/Hat/Hat2"). Each wears its own Renderer's material or,
// with none, the wearer's outfit colour; all follow the wearer's bones as it is posed.
#include <vector>

#include "app/client/materials.h"
#include "app/client/mesh_data.h"

namespace outbreak {

class MeshLibrary;
class SceneObject;

struct WornItem {
  const MeshData* mesh = nullptr;
  Finish colors{};
};

// Appends what `wearer` has on to `out`.
void GatherWorn(const SceneObject& wearer, const MaterialTable& looks, MeshLibrary& meshes, Color outfit,
                std::vector<WornItem>& out);

// Appends the kHumanBones matrices, in BoneId order, that draw a worn mesh on `wearer` posed as
// `globals` (each of its bones' places in its own frame): the worn piece stays where it was on
// the survivor's bone at rest, relative to the wearer's bone of the same name.
void AppendWornBones(const MeshData& wearer, const MeshData& worn, const std::vector<Mat4>& globals,
                     std::vector<Mat4>& out);

}  // namespace outbreak
