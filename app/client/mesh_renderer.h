#pragma once
// Draws the library meshes of a WorldList: one instanced draw per mesh however many zombies wear
// it, characters skinned on the GPU from one buffer of bone matrices for the whole frame.
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "app/client/camera_view.h"
#include "app/client/gl_program.h"
#include "app/client/scene_light.h"
#include "app/client/world_list.h"

namespace outbreak {

class MeshRenderer {
 public:
  MeshRenderer() = default;
  ~MeshRenderer();
  MeshRenderer(const MeshRenderer&) = delete;
  MeshRenderer& operator=(const MeshRenderer&) = delete;

  bool Init();
  // Takes the frame's bone matrices and sorts its instances by mesh; before either draw.
  void Prepare(const WorldList& list);
  // The draw calls issued. `haze` adds the distance haze.
  int Draw(const WorldList& list, const CameraView& view, const SceneLight& light, bool haze);
  // Their depth from the sun, into the bound shadow map.
  int DrawDepth(const WorldList& list, const Mat4& sunViewProjection);

 private:
  struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct GpuInstance {
    Mat4 model;
    std::array<Color, kPaintColours> colors;
    glm::vec4 extra;  // alpha, first bone, glow, unused
  };
  const GpuMesh& Upload(const MeshData& mesh);
  int DrawBatches(const WorldList& list);

  GlProgram program_, depthProgram_;
  GLint depthViewProjection_ = -1, depthBones_ = -1;
  GLint viewProjection_ = -1, bones_ = -1;
  SceneLightUniforms lightUniforms_;
  GLuint instanceBuffer_ = 0, boneBuffer_ = 0, boneTexture_ = 0;
  std::unordered_map<const MeshData*, GpuMesh> meshes_;
  std::vector<size_t> order_;
  std::vector<GpuInstance> batch_;
};

}  // namespace outbreak
