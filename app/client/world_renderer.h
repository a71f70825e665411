#pragma once
// Draws a WorldList: one instanced draw per primitive and pass, so that a crowd of zombies costs
// the same handful of draw calls as one.
#include <array>

#include <epoxy/gl.h>

#include "app/client/camera_view.h"
#include "app/client/gl_program.h"
#include "app/client/world_list.h"

namespace outbreak {

class WorldRenderer {
 public:
  WorldRenderer() = default;
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  bool Init();
  // Draw calls issued by the last Draw.
  int Draw(const WorldList& list, const CameraView& view);

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, instances = 0;
    GLsizei vertexCount = 0;
  };
  int DrawPass(const std::array<std::vector<Instance>, kPrimitiveCount>& lists);
  // Every hull of the list in one draw, placed on the CPU.
  int DrawHulls(const std::vector<HullPiece>& hulls);

  GlProgram program_;
  GLint viewProjection_ = -1, eye_ = -1;
  std::array<Mesh, kPrimitiveCount> meshes_{};
  struct HullVertex {
    Vec3 position;
    Color color;
  };
  GLuint hullVao_ = 0, hullBuffer_ = 0;
  std::vector<HullVertex> hullVertices_;
};

}  // namespace outbreak
