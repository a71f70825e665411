/*
 * Checks the models the client draws, both those built in code and those read from glTF files. The
 * generator's meshes are tested by their geometry alone: closed surfaces, sound weights and
 * normals, and joints and clothes that stay within the body's bounds. The glTF tests write small
 * files into a temporary folder, read them with LoadGltfMesh, and then ask a MeshLibrary over the
 * same folder for the same name. The library should hand out the file's mesh when it reads well
 * and the generated one when the file is absent or damaged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "app/client/gltf_mesh.h"
#include "app/client/mesh_generator.h"
#include "app/client/mesh_library.h"
#include "platform/engine/log.h"

namespace outbreak {
namespace {

// Every edge of a closed surface is shared by exactly two of its (non-degenerate) triangles.
bool Closed(const MeshData& m) {
  // Points are compared by position rounded to a ten-thousandth, not by index, because a mesh may
  // repeat a vertex to give it another normal. For example 0.12336 and 0.12344 both become 1234
  // and count as one point.
  auto key = [](Vec3 p) { return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)); };
  using Point = decltype(key(Vec3(0)));
  std::map<std::pair<Point, Point>, int> edges;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               c = m.vertices[m.indices[i + 2]].position;
    // The cross product's length is twice the triangle's area. A collapsed triangle a, b, b would
    // add the edge from b to itself once, and that odd count would fail a closed surface.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-9f) continue;
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
      Point kp = key(p), kq = key(q);
      // Neighbouring triangles usually run along their common edge in opposite directions, so the
      // ends are put in order to give both the same key.
      if (kq < kp) std::swap(kp, kq);
      ++edges[{kp, kq}];
    }
  }
  // Any even count passes, so an edge where two closed parts touch, used by four triangles, is
  // accepted. An odd count means a hole or a loose flap.
  for (auto& [edge, count] : edges)
    if (count % 2) return false;
  // A mesh with no triangles, or only collapsed ones, does not count as closed.
  return !edges.empty();
}

TEST(MeshGeneratorTest, EveryGeneratedMeshIsClosedAndEveryPersonIsSkinnedInsideItself) {
  const char* names[] = {"Survivor", "Companion", "Walker", "Runner", "Mutant", "Boss", "Pistol",
                         "Revolver", "SubmachineGun", "Rifle", "Shotgun", "Sniper", "MachineGun",
                         "KrissVector", "MP5", "Famas", "M4A1", "AK47", "Cap", "Helmet", "Beanie",
                         "GasMask", "HockeyMask", "SkullMask", "Aviators", "NightGoggles", "Visor",
                         "Jacket", "Armor", "Hoodie", "CamoJacket", "Trousers", "CargoTrousers",
                         "CamoTrousers", "ArmoredTrousers", "Sneakers", "Boots", "Axe", "Grenade", "CoinPickup", "AmmoPickup", "HealthPickup", "CheckpointRing",
                         "Car", "PoliceCar", "BurntCar", "Van", "Truck", "Bus", "Crates", "Barricade",
                         "Sandbags", "JerseyBarrier", "Gate", "Door", "Machine", "Beacon"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::optional<MeshData> m = GenerateMesh(name);
    ASSERT_TRUE(m);
    EXPECT_TRUE(Closed(*m));
    // The bounds start inside out, so the first vertex sets both of them.
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : m->vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      float sum = 0;
      for (size_t k = 0; k < 4; ++k) {
        sum += v.weights[k];
        // A slot with no weight moves nothing, so its bone index is left unchecked.
        if (v.weights[k] > 0 && m->skinned()) {
          EXPECT_LT(v.bones[k], m->bones.size());
        }
      }
      // This holds for meshes without a skeleton too: their weights must also add up to 1.
      EXPECT_NEAR(sum, 1, 1e-5f);
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
    }
    for (uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size());
    // A gun's flash starts at its muzzle, at the front of the barrel.
    if (!m->skinned() && m->muzzle != MeshData{}.muzzle) {
      // A muzzle still at MeshData's default counts as not set and is skipped. For the rest the
      // front is the largest z.
      EXPECT_NEAR(m->muzzle.z, high.z, 0.02f);
    }
    // What is worn sits on the survivor it was shaped over, not beside him.
    if (m->worn) {
      const MeshData body = GenerateCharacter(CharacterKind::Survivor);
      Vec3 bodyLow(1e9f), bodyHigh(-1e9f);
      for (const MeshVertex& v : body.vertices) {
        bodyLow = glm::min(bodyLow, v.position);
        bodyHigh = glm::max(bodyHigh, v.position);
      }
      // The comparison is of bounding boxes, with 0.11 to spare on each side for the thickness of
      // cloth and armour.
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(low, bodyLow - 0.11f)) &&
                  glm::all(glm::lessThanEqual(high, bodyHigh + 0.11f)));
      EXPECT_EQ(m->bones.size(), kHumanBones);
    }
    // Only the characters go on from here; guns, clothes and props are done.
    if (!CharacterKindNamed(name)) continue;
    ASSERT_EQ(m->bones.size(), kHumanBones);
    EXPECT_NEAR(low.y, 0, 0.02f) << "standing on the ground";
    EXPECT_GT(high.y, 1.6f);
    for (const Mat4& g : m->RestGlobals()) {
      // The fourth column of a global matrix is its translation, which is where the joint rests.
      const Vec3 joint(g[3]);
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(joint, low)) && glm::all(glm::lessThanEqual(joint, high)))
          << "a joint outside the body at " << joint.x << ", " << joint.y << ", " << joint.z;
    }
  }
  EXPECT_FALSE(GenerateMesh("NoSuchThing"));
}

// The folder's path is worked out when the fixture is built, by which time the running test's name
// is known. SetUp makes the folder and TearDown removes it with everything written there.
class GltfTest : public ::testing::Test {
 protected:
  // A folder of each test's own: ctest runs the tests side by side, each in a process of its own.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("outbreak_gltf_" + std::to_string(::getpid()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The stream is a temporary, so the file is flushed and closed before the next statement reads
  // it. Writing the same name again replaces the old text.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
};

// One triangle on a two-bone skin: positions, joints and weights, a red material.
constexpr const char* kTriangle = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [
    {"name": "Hips", "translation": [0, 1, 0], "children": [2]},
    {"mesh": 0, "skin": 0},
    {"name": "Head", "translation": [0, 0.5, 0]}
  ],
  "skins": [{"joints": [0, 2]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
  "buffers": [{"byteLength": 96, "uri": "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAEAAAABAAABAAAAAACAPwAAAAAAAAAAAAAAAAAAAD8AAAA/AAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAA"}],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 12},
    {"buffer": 0, "byteOffset": 48, "byteLength": 48}
  ],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4"},
    {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC4"}
  ]
})";

TEST_F(GltfTest, AnArtistsSkinnedModelIsReadMirroredIntoOurFrame) {
  Write("Walker.gltf", kTriangle);
  std::string error;
  const std::optional<MeshData> m = LoadGltfMesh(folder / "Walker.gltf", &error);
  ASSERT_TRUE(m) << error;
  ASSERT_EQ(m->vertices.size(), 3u);
  EXPECT_EQ(m->indices.size(), 3u);
  EXPECT_FLOAT_EQ(m->vertices[0].position.x, -1) << "glTF's +X is the model's left: ours is -X";
  EXPECT_FLOAT_EQ(m->vertices[1].position.y, 1);
  EXPECT_FLOAT_EQ(m->vertices[0].color.r, 1);
  EXPECT_FLOAT_EQ(m->vertices[0].color.g, 0);
  ASSERT_EQ(m->bones.size(), 2u);
  // Bones are numbered by their place in the skin's joint list [0, 2], not by node. Hips is bone 0
  // and Head, node 2, is bone 1 with bone 0 as its parent.
  EXPECT_EQ(m->bones[1].parent, 0) << "the skeleton keeps its hierarchy";
  EXPECT_EQ(m->human[0], static_cast<int>(BoneId::Hips)) << "our clips find its bones by name";
  EXPECT_EQ(m->vertices[2].bones[0], 1);
  EXPECT_FLOAT_EQ(m->vertices[2].weights[0] + m->vertices[2].weights[1], 1) << "weights sum to 1";
  // The library takes the file over the generator's mesh of the same name.
  MeshLibrary library(folder);
  ASSERT_NE(library.Find("Walker"), nullptr);
  EXPECT_EQ(library.Find("Walker")->vertices.size(), 3u);
  // The file's mesh has just 3 vertices, so more than 100 shows that this one was generated.
  EXPECT_GT(library.Find("Runner")->vertices.size(), 100u) << "no file: the generator's";
}

TEST_F(GltfTest, ADamagedFileIsToldAndTheGeneratedModelStandsIn) {
  struct Case {
    const char* text;
    const char* says;
  };
  // The positions claim more points than their buffer holds.
  std::string broken = kTriangle;
  // VEC3 picks out the positions, since the other two accessors are VEC4. The text must match
  // kTriangle to the letter, or find returns npos and replace throws. Nine points of 12 bytes need
  // 108 bytes, while the view has 36 and the whole buffer 96.
  const std::string positions = "\"count\": 3, \"type\": \"VEC3\"";
  broken.replace(broken.find(positions), positions.size(), "\"count\": 9, \"type\": \"VEC3\"");
  // The second case points into broken, which must stay alive and unchanged while the loop runs.
  const Case cases[] = {{"{ not json", "not a glTF 2.0 model"},
                        {broken.c_str(), "reaches past the end of its buffer"}};
  for (const Case& c : cases) {
    Write("Rifle.gltf", c.text);
    std::string error;
    EXPECT_FALSE(LoadGltfMesh(folder / "Rifle.gltf", &error));
    EXPECT_NE(error.find("Rifle.gltf"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Without this, the message logged in the first case would also satisfy the second.
    Log::Clear();
    MeshLibrary library(folder);
    const MeshData* rifle = library.Find("Rifle");
    ASSERT_NE(rifle, nullptr);
    // The same vertex count as a freshly generated rifle shows which mesh stood in.
    EXPECT_EQ(rifle->vertices.size(), GenerateGun(GunFamily::Rifle).vertices.size());
    EXPECT_TRUE(std::any_of(Log::Lines().begin(), Log::Lines().end(), [](const std::string& line) {
      return line.find("drawing the generated Rifle instead") != std::string::npos;
    }));
  }
}

}  // namespace
}  // namespace outbreak
