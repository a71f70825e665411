/*
 * Draws a gathered WorldList with OpenGL: boxes, balls and cylinders as one instanced draw per
 * primitive, convex hulls as one batch of world-space triangles. Init builds the shaders, buffers
 * and surface textures, and must succeed before anything is drawn. DrawDepth and Draw send the
 * same solid lists through the same vertex shader, once from the sun and once from the eye. Within
 * Draw the order is solids, the caller's own solids, outlines, see-through, then glowing, each
 * stage leaning on the depth left by the solids. The drawing methods share the GL state and the
 * bound program, and return their number of draw calls.
 */
#include "app/client/world_renderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include <glm/gtc/type_ptr.hpp>

#include "app/client/primitive_mesh.h"
#include "app/client/surface_textures.h"

namespace outbreak {

namespace {

// The attribute locations are a contract with the vertex arrays set up in Init. A mat4 takes four
// locations, 1 to 4, one per column, which is why the colour starts at 5. The depth program uses
// this shader too.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in mat4 model;
layout(location = 5) in vec4 color;
layout(location = 6) in float surface;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec4 tint;
flat out float layer;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  tint = color;
  layer = surface;
  gl_Position = viewProjection * world;
}
)";

// Each face's normal comes from the slope of the world position across it: flat shading
// without normals in the meshes, turned to face the eye whatever the winding. A surface's grain
// is laid on from the world position along the face's main axis, so a wall of any size tiles.
const char* kFragmentHead = R"(#version 330 core
in vec3 worldPosition;
in vec4 tint;
flat in float layer;
uniform bool unlit;
uniform sampler2DArray surfaces;
uniform vec2 heightShade;  // floor, lighter per metre above it (0: none)
out vec4 color;
)";
// `eye` and `Shade` come from the light code that Init puts between the head and this part. The
// grain repeats every 2 units of world position, and is doubled so that a mid-grey texel (0.5)
// leaves the tint unchanged. Height shading starts at 0.8 on the floor: with 0.1 per metre, a
// point 3 m up gets 0.8 + 0.3 = 1.1, and from 8 m on it stays at the cap of 1.6.
const char* kFragmentMain = R"(
void main() {
  if (unlit) {
    color = tint;
    return;
  }
  vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
  if (dot(n, eye - worldPosition) < 0.0) n = -n;
  vec3 albedo = tint.rgb;
  if (layer >= 0.0) {
    vec3 a = abs(n);
    vec2 uv = a.y > max(a.x, a.z) ? worldPosition.xz : (a.x > a.z ? worldPosition.zy : worldPosition.xy);
    albedo *= 2.0 * texture(surfaces, vec3(uv / 2.0, layer)).rgb;
  }
  if (heightShade.y > 0.0)
    albedo *= clamp(0.8 + heightShade.y * (worldPosition.y - heightShade.x), 0.5, 1.6);
  color = vec4(Shade(albedo, n), tint.a);
}
)";

// Writes no colour: the depth pass needs only the depth that rasterising stores by itself.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: a full-screen triangle shaded by how high each pixel looks, from the haze at the
// horizon up to a deep blue, with a glow about the sun.
const char* kSkyVertex = R"(#version 330 core
out vec2 clip;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
  clip = p;
  gl_Position = vec4(p, 0.9999, 1.0);
}
)";
// Each pixel is unprojected onto the far plane, and the direction from the eye to that point picks
// the colour. The power 0.6 lets the blue come in fast: at up = 0.1 the mix is already about a
// quarter of the way to the zenith. Below the horizon the ground tone replaces the sky, sun glow
// included, and is complete at d.y = -0.25. `sun` must have unit length for the glow to keep its
// size.
const char* kSkyFragment = R"(#version 330 core
in vec2 clip;
uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec3 sun;
out vec4 color;
void main() {
  vec4 far = inverseViewProjection * vec4(clip, 1.0, 1.0);
  vec3 d = normalize(far.xyz / far.w - eye);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 horizon = vec3(0.62, 0.68, 0.74), zenith = vec3(0.26, 0.42, 0.68);
  vec3 sky = mix(horizon, zenith, pow(up, 0.6));
  sky += vec3(1.0, 0.9, 0.7) * pow(max(dot(d, sun), 0.0), 64.0) * 0.6;
  if (d.y < 0.0) sky = mix(horizon, vec3(0.4, 0.4, 0.38), clamp(-d.y * 4.0, 0.0, 1.0));
  color = vec4(sky, 1.0);
}
)";

}  // namespace

// Deleting GL objects needs their context current, so the renderer must go before the context
// does. Zero names are skipped, which covers an Init that stopped at a shader and made no buffers.
WorldRenderer::~WorldRenderer() {
  if (surfaces_) glDeleteTextures(1, &surfaces_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (hullVao_) glDeleteVertexArrays(1, &hullVao_);
  if (hullBuffer_) glDeleteBuffers(1, &hullBuffer_);
  for (Mesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vertices) glDeleteBuffers(1, &m.vertices);
    if (m.instances) glDeleteBuffers(1, &m.instances);
  }
}

bool WorldRenderer::Init() {
  // The head must come first, since #version has to open a shader, and the light code must stand
  // before the main part that calls it.
  const std::string fragment = std::string(kFragmentHead) + kSceneLightGlsl + kFragmentMain;
  if (!program_.Build("world", kVertex, fragment.c_str()) ||
      !depthProgram_.Build("world depth", kVertex, kDepthFragment) ||
      !skyProgram_.Build("sky", kSkyVertex, kSkyFragment))
    return false;
  lightUniforms_.Find(program_);
  viewProjection_ = program_.Uniform("viewProjection");
  unlit_ = program_.Uniform("unlit");
  heightShade_ = program_.Uniform("heightShade");
  depthViewProjection_ = depthProgram_.Uniform("viewProjection");
  skyInverse_ = skyProgram_.Uniform("inverseViewProjection");
  skyEye_ = skyProgram_.Uniform("eye");
  skySun_ = skyProgram_.Uniform("sun");
  // A sampler uniform is set on the program in use, hence the bind. Unit 2 must match the unit on
  // which Draw binds the surface array.
  glUseProgram(program_.id());
  glUniform1i(program_.Uniform("surfaces"), 2);
  glUseProgram(0);
  // This vertex array stays empty because the sky's corners come from gl_VertexID, but a core
  // profile draws nothing without one bound.
  glGenVertexArrays(1, &skyVao_);
  PaintSurfaces();
  for (size_t p = 0; p < kPrimitiveCount; ++p) {
    Mesh& m = meshes_[p];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // An attribute holds at most four floats, so the matrix is fed column by column, 16 bytes
    // apart: column 2 is read at the model's offset + 32. Divisor 1 moves on once per instance
    // instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(1 + column);
      glVertexAttribPointer(1 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(offsetof(Instance, model) + column * sizeof(glm::vec4)));
      glVertexAttribDivisor(1 + column, 1);
    }
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(5, 1);
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, surface)));
    glVertexAttribDivisor(6, 1);
  }
  // Hulls are not instanced: colour and surface advance with each vertex here. Locations 1 to 4
  // stay disabled on purpose, so the shader reads the constant values that DrawHulls sets for
  // them.
  glGenVertexArrays(1, &hullVao_);
  glBindVertexArray(hullVao_);
  glGenBuffers(1, &hullBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, hullBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(HullVertex),
                        reinterpret_cast<void*>(offsetof(HullVertex, position)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(HullVertex),
                        reinterpret_cast<void*>(offsetof(HullVertex, color)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, sizeof(HullVertex),
                        reinterpret_cast<void*>(offsetof(HullVertex, surface)));
  glBindVertexArray(0);
  SetDetail(12, 6);
  return true;
}

// Rebuilds the meshes of all primitives, but only when a number differs from the last call, so
// calling it every frame with the same detail costs nothing.
void WorldRenderer::SetDetail(int around, int rings) {
  if (around == around_ && rings == rings_) return;
  around_ = around;
  rings_ = rings;
  for (size_t p = 0; p < kPrimitiveCount; ++p) {
    Mesh& m = meshes_[p];
    const std::vector<Vec3> triangles =
        PrimitiveTriangles(static_cast<Primitive>(p), around, rings);
    m.vertexCount = static_cast<GLsizei>(triangles.size());
    // The vertex array remembers this buffer by name, so refilling it is enough and the attribute
    // pointers need not be set again.
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(Vec3)),
                 triangles.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Moves every hull's triangles into the world on the CPU, so that hulls of different shapes share
// one draw call. Each piece must point at a live triangle list. The scratch vector and the buffer
// are refilled on every call, so nothing carries over from solid to see-through hulls.
int WorldRenderer::DrawHulls(const std::vector<HullPiece>& hulls) {
  hullVertices_.clear();
  for (const HullPiece& h : hulls)
    for (const Vec3& p : *h.triangles)
      hullVertices_.push_back({Vec3(h.model * glm::vec4(p, 1)), h.color, h.surface});
  if (hullVertices_.empty()) return 0;
  glBindVertexArray(hullVao_);
  // Already in the world: the model matrix the shader reads stays the identity.
  glVertexAttrib4f(1, 1, 0, 0, 0);
  glVertexAttrib4f(2, 0, 1, 0, 0);
  glVertexAttrib4f(3, 0, 0, 1, 0);
  glVertexAttrib4f(4, 0, 0, 0, 1);
  glBindBuffer(GL_ARRAY_BUFFER, hullBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(hullVertices_.size() * sizeof(HullVertex)),
               hullVertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(hullVertices_.size()));
  return 1;
}

// Draws with whatever program, blending and depth state the caller has set, which lets the depth,
// solid, outline and glow passes share it. An empty list costs no draw call.
int WorldRenderer::DrawPass(const Lists& lists) {
  int calls = 0;
  for (size_t p = 0; p < kPrimitiveCount; ++p) {
    const auto& list = lists[p];
    if (list.empty()) continue;
    Mesh& m = meshes_[p];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Instance)),
                 list.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, m.vertexCount, static_cast<GLsizei>(list.size()));
    ++calls;
  }
  return calls;
}

// Works in two passes over the stencil: the objects at their own size mark their pixels with 1,
// then enlarged copies are painted wherever that mark is missing, leaving only the rim. The world
// program must be in use, and the stencil must hold no 1 from earlier, as it is not cleared here.
int WorldRenderer::DrawOutlines(const std::vector<OutlineInstance>& outlines,
                                const CameraView& view, int screenHeight) {
  if (outlines.empty()) return 0;
  for (auto& l : outlineMask_) l.clear();
  for (auto& l : outlineGrown_) l.clear();
  // A pixel at a depth d spans 2 d tan(fov / 2) / height metres; the projection holds
  // 1 / tan(fov / 2). Seen straight on (the map from above) a pixel spans the same at every depth.
  const float pixelsPerMetreAtOne = view.projection[1][1] * static_cast<float>(screenHeight) * 0.5f;
  // A perspective projection has 0 in this corner and an orthographic one has 1.
  const bool straight = view.projection[3][3] == 1;
  for (const OutlineInstance& o : outlines) {
    const size_t p = static_cast<size_t>(o.primitive);
    outlineMask_[p].push_back({o.model, {}});
    const Vec3 centre(o.model[3]);
    // The view looks along +z, so z is the distance in front of the eye. The floor of 0.1 keeps
    // the growth positive for an object whose centre is at or behind the eye.
    const float depth = straight ? 1.0f : std::max((view.view * glm::vec4(centre, 1)).z, 0.1f);
    // With a 90 degree view 1000 pixels high, a metre at depth 1 covers 500 pixels. A 2 pixel
    // outline at depth 10 therefore grows by 2 * 10 / 500 = 0.04 m on each side, and a cube of
    // edge 1 is scaled by 1.08.
    const float grow = o.width * depth / std::max(pixelsPerMetreAtOne, 1e-3f);
    // The primitives have unit size, so the length of each matrix column is the object's extent
    // along that axis. Scaling per axis gives a long thin box the same rim on all sides.
    const Vec3 size(glm::length(Vec3(o.model[0])), glm::length(Vec3(o.model[1])),
                    glm::length(Vec3(o.model[2])));
    const Vec3 factor = (size + 2 * grow) / glm::max(size, Vec3(1e-4f));
    outlineGrown_[p].push_back({glm::scale(o.model, factor), o.color});
  }
  // The outline shows through whatever stands in front: the player is meant to find the thing.
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glStencilMask(0xFF);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // All masks are drawn before any rim, so the rim of one outlined object never paints over
  // another outlined object.
  int calls = DrawPass(outlineMask_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUniform1i(unlit_, 1);
  calls += DrawPass(outlineGrown_);
  glUniform1i(unlit_, 0);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  return calls;
}

void WorldRenderer::PaintSurfaces() {
  glGenTextures(1, &surfaces_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSurfaceSize, kSurfaceSize,
               static_cast<GLsizei>(kSurfaceNames.size()), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The layer index is the number an instance carries in `surface`, so the order of kSurfaceNames
  // decides which picture it wears.
  for (size_t layer = 0; layer < kSurfaceNames.size(); ++layer) {
    const std::vector<uint8_t> texels = PaintSurface(static_cast<int>(layer));
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(layer), kSurfaceSize, kSurfaceSize, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Must follow the upload of all layers, since the smaller levels are computed from level 0, and
  // the minifying filter needs them.
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// Paints over the whole picture without a depth test, so it belongs before Draw. It leaves the
// depth test off, and Draw turns it on again.
void WorldRenderer::DrawSky(const CameraView& view, const SceneLight& light) {
  if (!skyProgram_.id()) return;
  glUseProgram(skyProgram_.id());
  const Mat4 inverse = glm::inverse(view.projection * view.view);
  glUniformMatrix4fv(skyInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3f(skyEye_, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(skySun_, light.towardsSun.x, light.towardsSun.y, light.towardsSun.z);
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Fills the depth seen from the sun with solids and hulls only; see-through and glowing things are
// left out and so leave no depth there. The target, viewport and depth state are the caller's to
// set.
int WorldRenderer::DrawDepth(const WorldList& list, const Mat4& sunViewProjection) {
  if (!depthProgram_.id()) return 0;
  glUseProgram(depthProgram_.id());
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(sunViewProjection));
  const int calls = DrawPass(list.solid) + DrawHulls(list.hulls);
  glBindVertexArray(0);
  return calls;
}

int WorldRenderer::Draw(const WorldList& list, const CameraView& view, int screenHeight,
                        bool haze, const SceneLight& light, const std::function<int()>& solidsDone,
                        HeightShade shade) {
  if (!program_.id()) return 0;
  glEnable(GL_DEPTH_TEST);
  // Both sides of a triangle are drawn, which the fragment shader allows for by turning the normal
  // towards the eye.
  glDisable(GL_CULL_FACE);
  glUseProgram(program_.id());
  const Mat4 vp = view.projection * view.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(vp));
  glUniform1i(unlit_, 0);
  glUniform2f(heightShade_, shade.floor, shade.perMetre);
  lightUniforms_.Apply(light, view, haze);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  int calls = DrawPass(list.solid) + DrawHulls(list.hulls);
  // The callback draws further solids while depth writing is still on, so that outlines and
  // see-through things come after them. It may switch programs, so ours is bound again; the
  // uniforms set above are kept with the program and survive.
  if (solidsDone) {
    calls += solidsDone();
    glUseProgram(program_.id());
  }
  calls += DrawOutlines(list.outlines, view, screenHeight);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through things are still tested against the solids' depth but write none, so they do not
  // cut holes in one another or in the glows that follow.
  glDepthMask(GL_FALSE);
  calls += DrawPass(list.seeThrough) + DrawHulls(list.seeThroughHulls);
  // Adds the colour, weighted by its alpha, to what is behind, so a glow can only brighten the
  // picture.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glUniform1i(unlit_, 1);
  calls += DrawPass(list.glowing);
  glUniform1i(unlit_, 0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth writing has to be back on before the next frame, because clearing the depth buffer obeys
  // this mask too.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return calls;
}

}  // namespace outbreak
