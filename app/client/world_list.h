#pragma once
// What the 3D view shows this frame, gathered from the scene on the CPU: one instance (a placed,
// stretched unit primitive and its colour) per collider or Model of every active object, sorted by
// primitive so that each primitive is one instanced draw however many zombies there are.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/client/mesh_data.h"
#include "app/client/prop_fit.h"
#include "platform/engine/math.h"

namespace outbreak {

class CharacterTracker;
class Engine;
class MaterialTable;
class MeshLibrary;
class SceneObject;

// The unit shapes: a cube of edge 1, a ball of diameter 1, a cylinder of diameter 1 and height 1
// along Y, all centred on the origin. A capsule is a cylinder and two balls.
enum class Primitive { Box, Sphere, Cylinder };
inline constexpr size_t kPrimitiveCount = 3;

struct Instance {
  Mat4 model{1.0f};
  Color color;
  float surface = -1;  // the generated surface it wears (surface_textures.h), -1 plain colour
};

// A convex hull (a MeshCollider): its own triangles, placed.
struct HullPiece {
  const std::vector<Vec3>* triangles = nullptr;  // in the collider's frame, owned by the list
  Mat4 model{1.0f};
  Color color;
  float surface = -1;
};

// A solid instance of an object a live HighlighterController outlines: drawn again, grown by
// `width` pixels on every side, in the outline's colour (its alpha the outline's fade) wherever
// the outlined objects themselves do not cover the picture.
struct OutlineInstance {
  Primitive primitive = Primitive::Box;
  Mat4 model{1.0f};
  Color color;
  float width = 0;
};

// A placed mesh of the library: a character in its pose, a gun in a hand, a pickup, a marker.
struct MeshInstance {
  const MeshData* mesh = nullptr;
  Mat4 model{1.0f};
  std::array<Color, kPaintColours> colors{};  // skin, top, bottom (a rigid mesh: its finish)
  float alpha = 1;    // below 1: faded, where it stands between the camera and the player
  int boneBase = -1;  // its first skin matrix in WorldList::bones; -1: rigid
  bool glow = false;  // lit by itself
};

struct WorldList {
  std::array<std::vector<Instance>, kPrimitiveCount> solid;
  // Flashes and glows, drawn see-through after everything solid. Triggers are not drawn: they
  // only serve the rules; a checkpoint shows as its marker mesh.
  std::array<std::vector<Instance>, kPrimitiveCount> seeThrough;
  // Flashes, fire and sparks: see-through and shining by themselves, added to what is behind.
  std::array<std::vector<Instance>, kPrimitiveCount> glowing;
  std::vector<MeshInstance> meshes;
  std::vector<Mat4> bones;  // the skin matrices of every posed character, one after another
  // Muzzles of the guns that fired since the last gather, where flashes and tracers start.
  struct Muzzle {
    const SceneObject* shooter;
    Vec3 at;
  };
  std::vector<Muzzle> muzzles;
  // What the characters did this frame that is heard: a clip name and where.
  struct Sound {
    std::string clip;
    Vec3 at;
  };
  std::vector<Sound> sounds;
  std::vector<HullPiece> hulls, seeThroughHulls;
  std::vector<OutlineInstance> outlines;
  // Hull triangles by the points they were built from, kept across frames.
  std::map<std::vector<float>, std::vector<Vec3>> hullShapes;
  // The bounds of the props' meshes, kept across frames.
  std::map<const MeshData*, MeshBounds> propBounds;

  void Clear();
  size_t Count() const;
};

// Keeps the lists' storage from frame to frame. With a mesh library, Models that name a mesh draw
// it (posed, for a character, from what `characters` has seen of it) and a prop the material
// table names draws its mesh over its collider; without one, only colliders and primitives are
// drawn.
void GatherWorld(const Engine& engine, const MaterialTable& materials, WorldList& out,
                 MeshLibrary* meshes = nullptr, CharacterTracker* characters = nullptr);

}  // namespace outbreak
