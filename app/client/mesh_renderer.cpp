/*
 * Turns a list of mesh instances into instanced GL draws, once for the shadow map and once for the
 * picture. Init builds two programs on one vertex shader and makes the shared buffers; Prepare
 * then loads the frame's bones and works out a drawing order, and DrawDepth and Draw each set
 * their own program and uniforms before DrawBatches walks that order. A mesh reaches the GPU when
 * a batch first needs it and stays until the renderer is destroyed. Both draws need the list
 * Prepare was given, since the order holds indices into it. The GL context must be current
 * throughout, the destructor included.
 */
#include "app/client/mesh_renderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "app/client/scene_light.h"

namespace outbreak {

namespace {

// Locations 0 to 5 advance per vertex and 6 to 13 per instance, matching Upload; a mat4 takes
// four, so model fills 6 to 9. A bone is four texels, one per column. A negative extra.y leaves
// the vertex unskinned, and a paint outside 1 to 3 keeps the vertex's own colour.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float paint;
layout(location = 4) in uvec4 boneIds;
layout(location = 5) in vec4 weights;
layout(location = 6) in mat4 model;
layout(location = 10) in vec4 colour0;
layout(location = 11) in vec4 colour1;
layout(location = 12) in vec4 colour2;
layout(location = 13) in vec4 extra;
uniform mat4 viewProjection;
uniform samplerBuffer bones;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 tint;
flat out float glow;
mat4 Bone(int i) {
  return mat4(texelFetch(bones, i * 4), texelFetch(bones, i * 4 + 1), texelFetch(bones, i * 4 + 2),
              texelFetch(bones, i * 4 + 3));
}
void main() {
  mat4 skin = mat4(1.0);
  int base = int(extra.y);
  if (base >= 0) {
    // Most vertices follow one bone whole: four fetches instead of sixteen.
    skin = Bone(base + int(boneIds.x));
    if (weights.x < 0.999)
      skin = skin * weights.x + Bone(base + int(boneIds.y)) * weights.y +
             Bone(base + int(boneIds.z)) * weights.z + Bone(base + int(boneIds.w)) * weights.w;
  }
  vec4 world = model * (skin * vec4(position, 1.0));
  worldPosition = world.xyz;
  worldNormal = mat3(model) * (mat3(skin) * normal);
  int p = int(paint + 0.5);
  vec4 c = p == 1 ? colour0 : p == 2 ? colour1 : p == 3 ? colour2 : vec4(1.0);
  tint = vec4(color.rgb * c.rgb, extra.x);
  glow = extra.z;
  gl_Position = viewProjection * world;
}
)";

// Lit by the sun and the sky; a faded body is drawn as a screen-door pattern, so it needs no
// sorting and leaves the depth of what is behind it alone.
const char* kFragmentHead = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 tint;
flat in float glow;
out vec4 color;
)";
// The 4 by 4 cell gives its sixteen pixels sixteen different thresholds, from 1/32 to 31/32, so an
// alpha of 0.5 keeps exactly eight of them. Cell (1, 2) gives (4 + 14) % 16 = 2, a threshold of
// about 0.16. Shade and eye come from the light source text that Init puts before this part.
const char* kFragmentMain = R"(
void main() {
  if (tint.a < 0.999) {
    ivec2 cell = ivec2(gl_FragCoord.xy) % 4;
    float threshold = (float((cell.x * 4 + cell.y * 7) % 16) + 0.5) / 16.0;
    if (tint.a < threshold) discard;
  }
  if (glow > 0.5) {
    color = vec4(tint.rgb, 1.0);
    return;
  }
  vec3 n = normalize(worldNormal);
  if (dot(n, eye - worldPosition) < 0.0 && !gl_FrontFacing) n = -n;
  color = vec4(Shade(tint.rgb, n), 1.0);
}
)";

// Nothing is discarded here, so a faded body still writes its whole depth.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace

MeshRenderer::~MeshRenderer() {
  for (auto& [mesh, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
  }
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (boneBuffer_) glDeleteBuffers(1, &boneBuffer_);
  if (boneTexture_) glDeleteTextures(1, &boneTexture_);
}

bool MeshRenderer::Init() {
  // The head must come first, because GLSL wants #version ahead of everything else.
  const std::string fragment = std::string(kFragmentHead) + kSceneLightGlsl + kFragmentMain;
  if (!program_.Build("mesh", kVertex, fragment.c_str()) ||
      !depthProgram_.Build("mesh depth", kVertex, kDepthFragment))
    return false;
  lightUniforms_.Find(program_);
  depthViewProjection_ = depthProgram_.Uniform("viewProjection");
  depthBones_ = depthProgram_.Uniform("bones");
  viewProjection_ = program_.Uniform("viewProjection");
  bones_ = program_.Uniform("bones");
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &boneBuffer_);
  glGenTextures(1, &boneTexture_);
  glBindBuffer(GL_TEXTURE_BUFFER, boneBuffer_);
  // Room for one matrix, so the texture has storage behind it before the first Prepare.
  glBufferData(GL_TEXTURE_BUFFER, sizeof(Mat4), nullptr, GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_BUFFER, boneTexture_);
  // The texture refers to the buffer object itself, so Prepare can reallocate the storage without
  // attaching it again.
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, boneBuffer_);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  return true;
}

// The cache key is the mesh's address: a MeshData must stay where it is and unchanged after its
// first draw, as later edits are not uploaded. Init must have run, because the vertex array
// records instanceBuffer_.
const MeshRenderer::GpuMesh& MeshRenderer::Upload(const MeshData& mesh) {
  auto [it, fresh] = meshes_.try_emplace(&mesh);
  GpuMesh& g = it->second;
  if (!fresh) return g;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
  constexpr GLsizei kStride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, kStride, at(offsetof(MeshVertex, paint)));
  glEnableVertexAttribArray(4);
  glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, kStride, at(offsetof(MeshVertex, bones)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(MeshVertex, weights)));
  // Each attribute pointer remembers the buffer bound when it is set, so from here on the
  // attributes read the shared instance buffer instead of the mesh's vertices.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr GLsizei kInstance = sizeof(GpuInstance);
  // A GpuInstance is read as eight vec4s: four matrix columns, three colours and extra. For i = 4
  // the offset is 64 bytes and the location 10, which is colour0. The divisor of 1 steps them once
  // per instance.
  for (GLuint i = 0; i < 8; ++i) {
    glEnableVertexAttribArray(6 + i);
    glVertexAttribPointer(6 + i, 4, GL_FLOAT, GL_FALSE, kInstance, at(i * sizeof(glm::vec4)));
    glVertexAttribDivisor(6 + i, 1);
  }
  glGenBuffers(1, &g.indices);
  // The index buffer binding belongs to the vertex array, so it is made while that array is still
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(mesh.indices.size());
  glBindVertexArray(0);
  return g;
}

void MeshRenderer::Prepare(const WorldList& list) {
  glBindBuffer(GL_TEXTURE_BUFFER, boneBuffer_);
  // At least one matrix is allocated, so a frame without bones still leaves the texture a store.
  const size_t boneBytes = std::max<size_t>(list.bones.size(), 1) * sizeof(Mat4);
  glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(boneBytes), nullptr, GL_STREAM_DRAW);
  if (!list.bones.empty())
    glBufferSubData(GL_TEXTURE_BUFFER, 0, static_cast<GLsizeiptr>(list.bones.size() * sizeof(Mat4)),
                    list.bones.data());
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  // One draw per mesh: the instances sorted by the mesh they wear.
  order_.resize(list.meshes.size());
  // Indices are sorted rather than instances, which leaves the caller's list untouched. Meshes
  // compare by address, so their order means nothing beyond bringing equal ones together; within a
  // mesh the list's order is kept.
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(), [&list](size_t a, size_t b) {
    return list.meshes[a].mesh < list.meshes[b].mesh;
  });
}

// Expects the caller to have bound a program and set its uniforms. Instances wearing A, B, A come
// out of Prepare as 0, 2, 1 (or 1, 0, 2) and take two calls, one of two instances and one of one.
int MeshRenderer::DrawBatches(const WorldList& list) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_BUFFER, boneTexture_);
  int calls = 0;
  // If the list's length differs from the one Prepare sorted, nothing is drawn. The inner loop
  // does the advancing, so there is no step here.
  for (size_t i = 0; i < order_.size() && order_.size() == list.meshes.size();) {
    const MeshData* mesh = list.meshes[order_[i]].mesh;
    batch_.clear();
    for (; i < order_.size() && list.meshes[order_[i]].mesh == mesh; ++i) {
      const MeshInstance& m = list.meshes[order_[i]];
      // The first bone travels as a float, which is exact for whole numbers up to 16,777,216; the
      // shader turns it back into an int.
      batch_.push_back({m.model, m.colors,
                        glm::vec4(m.alpha, static_cast<float>(m.boneBase), m.glow ? 1.0f : 0.0f, 0)});
    }
    // Upload comes before the binds below, because a first upload changes the array buffer and
    // leaves no vertex array bound.
    const GpuMesh& g = Upload(*mesh);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(GpuInstance)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch_.size()));
    ++calls;
  }
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  return calls;
}

int MeshRenderer::DrawDepth(const WorldList& list, const Mat4& sunViewProjection) {
  if (!depthProgram_.id() || list.meshes.empty()) return 0;
  glUseProgram(depthProgram_.id());
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(sunViewProjection));
  // Texture unit 0 is the one DrawBatches binds the bone texture to.
  glUniform1i(depthBones_, 0);
  return DrawBatches(list);
}

int MeshRenderer::Draw(const WorldList& list, const CameraView& view, const SceneLight& light,
                       bool haze) {
  if (!program_.id() || list.meshes.empty()) return 0;
  glUseProgram(program_.id());
  const Mat4 vp = view.projection * view.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(vp));
  lightUniforms_.Apply(light, view, haze);
  glUniform1i(bones_, 0);
  // Fading is done by discarding pixels, so blending is not needed; it stays off after the call.
  glDisable(GL_BLEND);
  return DrawBatches(list);
}

}  // namespace outbreak
