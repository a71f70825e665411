#pragma once
// Draws a WorldList: one instanced draw per primitive and pass, so that a crowd of zombies costs
// the same handful of draw calls as one.
#include <array>
#include <functional>

#include <epoxy/gl.h>

#include "app/client/camera_view.h"
#include "app/client/gl_program.h"
#include "app/client/scene_light.h"
#include "app/client/world_list.h"

namespace outbreak {

// For a view from above: the solids lighter the higher they stand over `floor`, `perMetre` a
// metre, so that a wall's top stands out from the street beside it.
struct HeightShade {
  float floor = 0;
  float perMetre = 0;  // 0: no shading by height
};

class WorldRenderer {
 public:
  WorldRenderer() = default;
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  bool Init();
  // Rebuilds the round primitives with this many segments when they differ from the last.
  void SetDetail(int around, int rings);
  // Draws into the bound framebuffer; an outline's width counts pixels of a screen
  // `screenHeight` high; `haze` adds the distance haze and the sky's fill light. The draw calls
  // issued.
  // The solids lit by `light` (and shaded by `shade`), then `solidsDone` (what else is solid: the
  // meshes), the outlines and the see-through pass.
  int Draw(const WorldList& list, const CameraView& view, int screenHeight, bool haze,
           const SceneLight& light, const std::function<int()>& solidsDone = {},
           HeightShade shade = {});
  // The solids' depth from the sun, into the bound shadow map.
  int DrawDepth(const WorldList& list, const Mat4& sunViewProjection);
  // The sky as seen through `view`, behind everything drawn after it.
  void DrawSky(const CameraView& view, const SceneLight& light);

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, instances = 0;
    GLsizei vertexCount = 0;
  };
  using Lists = std::array<std::vector<Instance>, kPrimitiveCount>;
  int DrawPass(const Lists& lists);
  // The outlined objects into the stencil, then their grown copies around them.
  int DrawOutlines(const std::vector<OutlineInstance>& outlines, const CameraView& view,
                   int screenHeight);
  // Every hull of the list in one draw, placed on the CPU.
  int DrawHulls(const std::vector<HullPiece>& hulls);

  void PaintSurfaces();

  GlProgram program_, depthProgram_, skyProgram_;
  GLint viewProjection_ = -1, unlit_ = -1, heightShade_ = -1, depthViewProjection_ = -1, skyInverse_ = -1,
        skyEye_ = -1, skySun_ = -1;
  SceneLightUniforms lightUniforms_;
  GLuint surfaces_ = 0, skyVao_ = 0;
  std::array<Mesh, kPrimitiveCount> meshes_{};
  int around_ = 0, rings_ = 0;
  Lists outlineMask_, outlineGrown_;  // kept from frame to frame for their storage
  struct HullVertex {
    Vec3 position;
    Color color;
    float surface;
  };
  GLuint hullVao_ = 0, hullBuffer_ = 0;
  std::vector<HullVertex> hullVertices_;
};

}  // namespace outbreak
