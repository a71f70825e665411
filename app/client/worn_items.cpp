/*
 * Searches the scene below a character for worn meshes and settles their colours, then works out
 * the matrices that pose such a mesh on the character. GatherWorn finds the items; AppendWornBones
 * matches a worn mesh's bones to the wearer's. Both add to the caller's vector and keep what it
 * already holds.
 */
#include "app/client/worn_items.h"

#include "app/client/mesh_library.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/model.h"
#include "platform/kit/renderer.h"

namespace outbreak {

namespace {

void Collect(const SceneObject& o, const MaterialTable& looks, MeshLibrary& meshes, Color outfit,
             std::vector<WornItem>& out) {
  for (const Model* model : o.GetComponents<Model>()) {
    if (!model->enabled() || model->mesh.empty()) continue;
    const MeshData* mesh = meshes.Find(model->mesh);
    if (!mesh || !mesh->worn) continue;
    const auto* renderer = o.GetComponent<Renderer>();
    WornItem item{mesh, {}};
    if (renderer && renderer->enabled())
      item.colors = looks.FinishOf(renderer->material);
    else
      item.colors.fill(outfit);
    out.push_back(item);
  }
  // An inactive child hides everything below it, while a disabled Model hides only itself.
  for (const auto& child : o.children())
    if (child->activeSelf()) Collect(*child, looks, meshes, outfit, out);
}

}  // namespace

void GatherWorn(const SceneObject& wearer, const MaterialTable& looks, MeshLibrary& meshes, Color outfit,
                std::vector<WornItem>& out) {
  // Starts at the children, so the wearer's own Models are not looked at.
  for (const auto& child : wearer.children())
    if (child->activeSelf()) Collect(*child, looks, meshes, outfit, out);
}

void AppendWornBones(const MeshData& wearer, const MeshData& worn, const std::vector<Mat4>& globals,
                     std::vector<Mat4>& out) {
  for (size_t b = 0; b < kHumanBones; ++b) {
    // The wearer's bone of this name; a skeleton without it carries the piece on its root.
    size_t bone = 0;
    for (size_t i = 0; i < wearer.human.size() && i < globals.size(); ++i)
      if (wearer.human[i] == static_cast<int>(b)) bone = i;
    const Mat4 at = bone < globals.size() ? globals[bone] : Mat4(1.0f);
    // The inverse bind takes a vertex from the rest pose into the bone's frame; the wearer's
    // matrix then carries it to the posed place.
    out.push_back(b < worn.inverseBind.size() ? at * worn.inverseBind[b] : at);
  }
}

}  // namespace outbreak
