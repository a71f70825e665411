/*
 * Holds the skeleton side of a mesh: bone names, lookup by name and the rest pose in the mesh's
 * frame.
 */
#include "app/client/mesh_data.h"

#include <glm/gtc/matrix_transform.hpp>

namespace outbreak {

const char* BoneName(BoneId bone) {
  // The order must follow BoneId, whose value is the index here.
  static constexpr const char* kNames[kHumanBones] = {
      "Hips",      "Spine",    "Chest", "Head",  "UpperArm.L", "ForeArm.L", "Hand.L", "UpperArm.R",
      "ForeArm.R", "Hand.R",   "Thigh.L", "Shin.L", "Foot.L",  "Thigh.R",   "Shin.R", "Foot.R"};
  return kNames[static_cast<size_t>(bone)];
}

int MeshData::FindBone(const std::string& bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

void MeshData::MatchHumanBones() {
  // Bones with other names keep -1, so an extra bone in a skeleton does no harm to the match.
  human.assign(bones.size(), -1);
  for (size_t i = 0; i < bones.size(); ++i)
    for (size_t h = 0; h < kHumanBones; ++h)
      if (bones[i].name == BoneName(static_cast<BoneId>(h))) human[i] = static_cast<int>(h);
}

std::vector<Mat4> MeshData::RestGlobals() const {
  std::vector<Mat4> globals(bones.size(), Mat4(1.0f));
  // One pass is enough because parents come before their children: the parent's matrix is already
  // final when a child multiplies by it.
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& b = bones[i];
    const Mat4 local = glm::translate(Mat4(1.0f), b.translation) * glm::mat4_cast(b.rotation);
    globals[i] = b.parent >= 0 ? globals[static_cast<size_t>(b.parent)] * local : local;
  }
  return globals;
}

}  // namespace outbreak
