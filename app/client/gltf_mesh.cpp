/*
 * Reads a glTF file, text or binary, into one MeshData of bones, vertices and triangle indices,
 * mirrored across X on the way. LoadGltfMesh parses the file, lets Skeleton lay out the first
 * skin's joints, then walks the scene's nodes and has Primitive append each mesh part. The
 * skeleton has to come first, because vertices find their bones through the `order` table it
 * fills. The Reader handed along holds the model and the place for the error text; a failed check
 * returns false up the chain and the caller gets no mesh.
 */
#include "app/client/gltf_mesh.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include <tiny_gltf.h>

namespace outbreak {

namespace {

// Mirrors across X: a point or direction, and a matrix.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring on both sides keeps matrices in step with mirrored points: Mirror(m) * Mirror(v)
// equals Mirror(m * v). A move of 2 along X becomes -2, and a turn of 30 degrees about Y becomes
// -30, still a proper rotation.
Mat4 Mirror(const Mat4& m) {
  Mat4 s(1.0f);
  s[0][0] = -1;
  return s * m * s;
}

// Borrows the model and the error string, so both must outlive it.
struct Reader {
  const tinygltf::Model& model;
  std::string where;
  std::string* error;

  // The result is false every time, so that a caller can report and leave in one `return
  // r.Fail(...)`.
  bool Fail(const std::string& why) {
    *error = where + ": " + why;
    return false;
  }

  // Each element of an accessor as up to four floats (normalised integers scaled to 0..1).
  bool Floats(int index, int wantComponents, std::vector<std::array<float, 4>>& out) {
    out.clear();
    if (index < 0 || static_cast<size_t>(index) >= model.accessors.size())
      return Fail("accessor " + std::to_string(index) + " does not exist");
    const tinygltf::Accessor& a = model.accessors[static_cast<size_t>(index)];
    const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    const int bytes = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    // A `wantComponents` of 0 accepts any count, which lets colours come as RGB or RGBA.
    if (components < 1 || bytes < 1 || (wantComponents && components != wantComponents))
      return Fail("accessor " + std::to_string(index) + " has the wrong type");
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model.bufferViews.size())
      return Fail("accessor " + std::to_string(index) + " has no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size())
      return Fail("buffer view " + std::to_string(a.bufferView) + " has no buffer");
    const auto& data = model.buffers[static_cast<size_t>(view.buffer)].data;
    const size_t element = static_cast<size_t>(components * bytes);
    // A stride of 0 is glTF's way of saying that the elements lie tightly packed.
    const size_t stride = view.byteStride ? view.byteStride : element;
    const size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: three elements of 12 bytes at
    // stride 16 take 16 * 2 + 12 = 44 bytes. An empty accessor skips the test because count - 1
    // would wrap round.
    if (a.count > 0 &&
        (start + stride * (a.count - 1) + element > data.size() ||
         start + stride * (a.count - 1) + element > view.byteOffset + view.byteLength))
      return Fail("accessor " + std::to_string(index) + " reaches past the end of its buffer");
    // New elements start as zeros, so components the accessor lacks read as 0.
    out.resize(a.count);
    for (size_t i = 0; i < a.count; ++i) {
      const unsigned char* p = data.data() + start + stride * i;
      for (int c = 0; c < components && c < 4; ++c) {
        const unsigned char* q = p + c * bytes;
        float v = 0;
        switch (a.componentType) {
          case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
          // A byte of 255 becomes 1.0 when normalised; without the flag it stays 255.0, which is
          // how joint numbers come through whole.
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = *q / (a.normalized ? 255.0f : 1.0f); break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t u;
            std::memcpy(&u, q, 2);
            v = u / (a.normalized ? 65535.0f : 1.0f);
            break;
          }
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t u;
            std::memcpy(&u, q, 4);
            v = static_cast<float>(u);
            break;
          }
          default: return Fail("accessor " + std::to_string(index) + " has an unsupported component type");
        }
        out[i][static_cast<size_t>(c)] = v;
      }
    }
    return true;
  }
};

Mat4 NodeMatrix(const tinygltf::Node& n) {
  // A full matrix takes precedence over separate parts. glTF and glm both store columns first, so
  // the 16 numbers copy across in order.
  if (n.matrix.size() == 16) {
    Mat4 m;
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
    return m;
  }
  // Each part is multiplied on the right, so a point is scaled first, then turned, then moved, as
  // glTF prescribes.
  Mat4 m(1.0f);
  if (n.translation.size() == 3)
    m = glm::translate(m, Vec3(n.translation[0], n.translation[1], n.translation[2]));
  // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
  if (n.rotation.size() == 4)
    m *= glm::mat4_cast(Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                             static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
  if (n.scale.size() == 3) m = glm::scale(m, Vec3(n.scale[0], n.scale[1], n.scale[2]));
  return m;
}

// The skin's joints as bones, parents first; `order[j]` is where joint j went.
bool Skeleton(Reader& r, const tinygltf::Skin& skin, MeshData& mesh, std::vector<int>& order) {
  const auto& nodes = r.model.nodes;
  // glTF nodes list only their children, so the links are turned round here to find a joint's
  // parent.
  std::map<int, int> parentOf;
  for (size_t i = 0; i < nodes.size(); ++i)
    for (int child : nodes[i].children) parentOf[child] = static_cast<int>(i);
  std::vector<int> joints = skin.joints;
  // The upper limit keeps every bone number within the single byte a vertex stores it in.
  if (joints.empty() || joints.size() > 255) return r.Fail("a skin needs 1 to 255 joints");
  for (int j : joints)
    if (j < 0 || static_cast<size_t>(j) >= nodes.size()) return r.Fail("a skin names a missing node");
  auto jointIndex = [&](int node) {
    auto it = std::find(joints.begin(), joints.end(), node);
    return it == joints.end() ? -1 : static_cast<int>(it - joints.begin());
  };
  std::vector<std::array<float, 4>> raw;
  // A skin may leave its inverse bind matrices out; identity then stands for each, as glTF
  // defines.
  std::vector<Mat4> inverseBind(joints.size(), Mat4(1.0f));
  if (skin.inverseBindMatrices >= 0) {
    const auto& a = r.model.accessors[static_cast<size_t>(skin.inverseBindMatrices)];
    if (a.type != TINYGLTF_TYPE_MAT4 || a.count != joints.size())
      return r.Fail("the skin's inverse bind matrices do not match its joints");
    // A matrix is four columns of four floats: read them as a VEC4 list four times as long.
    const tinygltf::BufferView& view = r.model.bufferViews.at(static_cast<size_t>(a.bufferView));
    const auto& data = r.model.buffers.at(static_cast<size_t>(view.buffer)).data;
    const size_t start = view.byteOffset + a.byteOffset;
    if (start + a.count * 64 > data.size()) return r.Fail("the inverse bind matrices reach past the buffer");
    for (size_t j = 0; j < joints.size(); ++j)
      std::memcpy(glm::value_ptr(inverseBind[j]), data.data() + start + j * 64, 64);
  }
  order.assign(joints.size(), -1);
  // Places a joint after its parent, whatever order the file lists them in. With joints {hand,
  // arm} and the hand under the arm, place(0) first puts the arm at bone 0, then the hand at bone
  // 1, so `order` ends as {1, 0}.
  std::function<bool(size_t, int)> place = [&](size_t j, int depth) {
    if (order[j] >= 0) return true;
    // `order[j]` is set only after the parent is placed, so joints in a loop would recurse without
    // end if the depth were not limited.
    if (depth > 256) return r.Fail("the skin's joints form a loop");
    auto up = parentOf.find(joints[j]);
    int parent = -1;
    // A joint with no parent node, or whose parent is not a joint of this skin, becomes a root
    // with parent -1.
    if (up != parentOf.end() && jointIndex(up->second) >= 0) {
      const size_t p = static_cast<size_t>(jointIndex(up->second));
      if (!place(p, depth + 1)) return false;
      parent = order[p];
    }
    Bone b;
    const tinygltf::Node& node = nodes[static_cast<size_t>(joints[j])];
    b.name = node.name;
    b.parent = parent;
    const Mat4 local = Mirror(NodeMatrix(node));
    b.translation = Vec3(local[3]);
    b.rotation = glm::quat_cast(Mat4(glm::mat3(local)));
    // Taken before the push, so the size is the index the new bone is about to get. `inverseBind`
    // grows alongside `bones` and shares its indices.
    order[j] = static_cast<int>(mesh.bones.size());
    mesh.bones.push_back(b);
    mesh.inverseBind.push_back(Mirror(inverseBind[j]));
    return true;
  };
  for (size_t j = 0; j < joints.size(); ++j)
    if (!place(j, 0)) return false;
  return true;
}

// Appends one primitive to `mesh`, its positions and normals carried through `place`. An empty
// `order` means unskinned: joint and weight attributes are then ignored. A failure can leave part
// of the primitive behind, which does no harm as LoadGltfMesh discards the whole mesh.
bool Primitive(Reader& r, const tinygltf::Primitive& p, const Mat4& place, const std::vector<int>& order,
               MeshData& mesh) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return true;  // points and lines: none of ours
  auto attribute = [&p](const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
  };
  std::vector<std::array<float, 4>> positions, normals, colours, joints, weights, indices;
  if (attribute("POSITION") < 0) return r.Fail("a primitive has no POSITION");
  if (!r.Floats(attribute("POSITION"), 3, positions)) return false;
  if (attribute("NORMAL") >= 0 && !r.Floats(attribute("NORMAL"), 3, normals)) return false;
  if (attribute("COLOR_0") >= 0 && !r.Floats(attribute("COLOR_0"), 0, colours)) return false;
  const bool skinned = !order.empty() && attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0;
  if (skinned && (!r.Floats(attribute("JOINTS_0"), 4, joints) || !r.Floats(attribute("WEIGHTS_0"), 4, weights)))
    return false;
  // The loop below indexes all these lists by the position's number, so a shorter one would be
  // read past its end.
  if ((!normals.empty() && normals.size() != positions.size()) ||
      (!colours.empty() && colours.size() != positions.size()) ||
      (skinned && (joints.size() != positions.size() || weights.size() != positions.size())))
    return r.Fail("a primitive's attributes differ in length");
  // White leaves vertex colours unchanged when there is no material. Otherwise the two multiply: a
  // base red of 0.5 and a vertex red of 0.5 give 0.25. Alpha is held at 1 either way.
  Color base{1, 1, 1, 1};
  if (p.material >= 0 && static_cast<size_t>(p.material) < r.model.materials.size()) {
    const auto& f = r.model.materials[static_cast<size_t>(p.material)].pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) base = Color{static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]), 1};
  }
  // The file counts indices from the primitive's own first vertex. If the mesh already holds 100
  // vertices, index 2 has to become 102.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Only the 3x3 part: a normal is a direction and must not pick up the node's translation.
  const glm::mat3 turn(place);
  for (size_t i = 0; i < positions.size(); ++i) {
    MeshVertex v;
    const auto& q = positions[i];
    v.position = Mirror(Vec3(place * glm::vec4(q[0], q[1], q[2], 1)));
    if (!normals.empty()) {
      const Vec3 n = turn * Vec3(normals[i][0], normals[i][1], normals[i][2]);
      // A zero normal cannot be normalised without dividing by zero, so it becomes straight up.
      v.normal = glm::length(n) > 0 ? glm::normalize(Mirror(n)) : Vec3(0, 1, 0);
    }
    v.color = base;
    if (!colours.empty()) v.color = Color{base.r * colours[i][0], base.g * colours[i][1], base.b * colours[i][2], 1};
    if (skinned) {
      float sum = 0;
      for (size_t k = 0; k < 4; ++k) {
        const auto joint = static_cast<size_t>(joints[i][k]);
        if (joint >= order.size()) return r.Fail("a vertex names a joint the skin does not have");
        // Joint numbers follow the skin's list; `order` turns them into positions in `mesh.bones`.
        v.bones[k] = static_cast<uint8_t>(order[joint]);
        v.weights[k] = std::max(0.0f, weights[i][k]);
        sum += v.weights[k];
      }
      // Weights are made to sum to 1: four of 0.5 become 0.25 each. When none is positive, the
      // first named bone takes the whole vertex, which also avoids a division by zero.
      if (sum <= 0) v.weights = {1, 0, 0, 0};
      else for (float& w : v.weights) w /= sum;
    }
    mesh.vertices.push_back(v);
  }
  if (p.indices >= 0) {
    if (!r.Floats(p.indices, 1, indices)) return false;
  } else {
    // Without an index list the vertices are used in file order, each three making a triangle.
    for (size_t i = 0; i < positions.size(); ++i) indices.push_back({static_cast<float>(i), 0, 0, 0});
  }
  if (indices.size() % 3) return r.Fail("a primitive's indices are not whole triangles");
  for (const auto& i : indices) {
    const auto at = static_cast<size_t>(i[0]);
    // Checked against this primitive's count before `first` is added; afterwards a bad index could
    // land on a vertex of another primitive.
    if (at >= positions.size()) return r.Fail("an index points past the primitive's vertices");
    mesh.indices.push_back(first + static_cast<uint32_t>(at));
  }
  return true;
}

}  // namespace

std::optional<MeshData> LoadGltfMesh(const std::filesystem::path& file, std::string* error) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string err, warn;
  const bool binary = file.extension() == ".glb";
  const bool read = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                           : loader.LoadASCIIFromFile(&model, &err, &warn, file.string());
  if (!read) {
    while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
    *error = file.string() + ": not a glTF 2.0 model" + (err.empty() ? "" : " (" + err + ")");
    return std::nullopt;
  }
  Reader r{model, file.string(), error};
  MeshData mesh;
  mesh.name = file.stem().string();
  std::vector<int> order;
  if (!model.skins.empty() && !Skeleton(r, model.skins[0], mesh, order)) return std::nullopt;
  // Nodes place the meshes; a skinned mesh stands where its skeleton does.
  std::function<bool(int, const Mat4&, int)> visit = [&](int index, const Mat4& parent, int depth) {
    // A child that leads back to its ancestor would recurse for ever; the depth limit turns that
    // into an error.
    if (index < 0 || static_cast<size_t>(index) >= model.nodes.size() || depth > 256)
      return r.Fail("a node is missing or the nodes form a loop");
    const tinygltf::Node& node = model.nodes[static_cast<size_t>(index)];
    const Mat4 place = parent * NodeMatrix(node);
    if (node.mesh >= 0) {
      if (static_cast<size_t>(node.mesh) >= model.meshes.size()) return r.Fail("a node names a missing mesh");
      // A node without a skin gets an empty `order` and its own placement, even when the file has
      // a skeleton.
      const bool skinned = node.skin >= 0 && !order.empty();
      for (const auto& p : model.meshes[static_cast<size_t>(node.mesh)].primitives)
        if (!Primitive(r, p, skinned ? Mat4(1.0f) : place, skinned ? order : std::vector<int>{}, mesh))
          return false;
    }
    for (int child : node.children)
      if (!visit(child, place, depth + 1)) return false;
    return true;
  };
  // tinygltf gives a negative number when the file names no default scene; the first is used then.
  const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
  if (static_cast<size_t>(scene) < model.scenes.size()) {
    for (int root : model.scenes[static_cast<size_t>(scene)].nodes)
      if (!visit(root, Mat4(1.0f), 0)) return std::nullopt;
  } else {
    // With no scene to walk, each mesh is taken once, without any node's placement.
    for (size_t m = 0; m < model.meshes.size(); ++m)
      for (const auto& p : model.meshes[m].primitives)
        if (!Primitive(r, p, Mat4(1.0f), order, mesh)) return std::nullopt;
  }
  // Reached by a readable file whose scene has no meshes, or only points and lines, which
  // Primitive passes over without an error.
  if (mesh.indices.empty()) {
    *error = file.string() + ": the model holds no triangles";
    return std::nullopt;
  }
  mesh.MatchHumanBones();
  return mesh;
}

}  // namespace outbreak
