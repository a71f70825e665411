/*
 * Draws a UiList with OpenGL by collecting triangles in one vertex list that Flush uploads and
 * draws. Draw follows the list's order and batches neighbouring quads that share a texture; a
 * change of texture, a text, a wheel or a 3D view first flushes what is waiting, so that later
 * items land over earlier ones. Init has to build the shader program before Draw will do anything.
 * Begin sets the GL state at the start and again after each view, which draws with state of its
 * own.
 */
#include "app/client/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace outbreak {

namespace {

// Maps window pixels, origin top left, to GL's -1 to 1 with y up: in a window 800 wide x = 200
// becomes -0.5, and y = 0 becomes 1, the top edge.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 texel;
out vec4 tint;
void main() {
  texel = uv;
  tint = color;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

// A plain fragment ignores the texture coordinates, which is why the wheel's vertices can leave
// theirs at 0.
const char* kFragment = R"(#version 330 core
in vec2 texel;
in vec4 tint;
uniform sampler2D glyphs;
uniform bool textured;
out vec4 color;
void main() {
  color = textured ? tint * texture(glyphs, texel) : tint;
}
)";

}  // namespace

// Deleting GL objects needs the context they were made in to be current still.
UiRenderer::~UiRenderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (icons_) glDeleteTextures(1, &icons_);
}

bool UiRenderer::Init(const std::string& fontFile) {
  if (!program_.Build("interface", kVertex, kFragment)) return false;
  screen_ = program_.Uniform("screen");
  textured_ = program_.Uniform("textured");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  // Has to be bound before the attribute pointers are set: each one records the buffer bound at
  // that moment in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  // Kept after the upload, because Draw looks up the icons' cells in it.
  atlas_ = IconAtlas::Draw();
  glGenTextures(1, &icons_);
  glBindTexture(GL_TEXTURE_2D, icons_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas_.width, atlas_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               atlas_.pixels.data());
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this the
  // texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Without text the interface is still drawn, only unlabelled.
  text_.Init(fontFile);
  return true;
}

// Corners run clockwise from the top left as a, b, d, e and make the triangles a b d and a d e.
void UiRenderer::AddQuad(const ScreenRect& r, Color c, float u0, float v0, float u1, float v1, float turn) {
  Vertex a{r.x, r.y, u0, v0, c}, b{r.x + r.w, r.y, u1, v0, c}, d{r.x + r.w, r.y + r.h, u1, v1, c},
      e{r.x, r.y + r.h, u0, v1, c};
  // As y grows downwards, a positive angle turns clockwise: a quarter turn takes a corner offset
  // of (10, 0) to (0, 10), below the middle.
  if (turn != 0) {
    const Vec2 middle = r.Centre();
    const float cosine = std::cos(turn), sine = std::sin(turn);
    for (Vertex* v : {&a, &b, &d, &e}) {
      const float dx = v->x - middle.x, dy = v->y - middle.y;
      v->x = middle.x + dx * cosine - dy * sine;
      v->y = middle.y + dx * sine + dy * cosine;
    }
  }
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// Adds a piece of a ring between radii r0 and r1, with angles in degrees clockwise from the top;
// r0 = 0 gives a pie slice and 0 to 360 a full disc.
void UiRenderer::AddSector(Vec2 centre, float r0, float r1, float from, float to, Color c, float feather) {
  constexpr float kDegreesPerStep = 3;
  // Steps of 3 degrees at most: a 45 degree slice takes 15, a full circle 120.
  const int steps = std::max(2, static_cast<int>(std::ceil((to - from) / kDegreesPerStep)));
  // Same colour with no alpha, so the edge fades out without shifting towards black.
  const Color faded{c.r, c.g, c.b, 0};
  auto at = [&](float turn, float radius) {
    const float a = glm::radians(turn);
    return Vec2(centre.x + std::sin(a) * radius, centre.y - std::cos(a) * radius);
  };
  auto band = [&](float inner, float outer, Color ci, Color co) {
    for (int i = 0; i < steps; ++i) {
      // One step's end is computed just as the next one's start, so neighbouring steps share their
      // edge without a gap.
      const float t0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      const float t1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
      const Vec2 a = at(t0, inner), b = at(t1, inner), d = at(t1, outer), e = at(t0, outer);
      const Vertex va{a.x, a.y, 0, 0, ci}, vb{b.x, b.y, 0, 0, ci}, vd{d.x, d.y, 0, 0, co}, ve{e.x, e.y, 0, 0, co};
      // At inner radius 0, a and b coincide: the first triangle has no area and the second is the
      // whole wedge.
      vertices_.insert(vertices_.end(), {va, vb, vd, va, vd, ve});
    }
  };
  band(r0, r1, c, c);
  // The fade is added outside r1, so the solid part keeps its size.
  if (feather > 0) band(r1, r1 + feather, c, faded);
}

// The caller must have flushed its waiting quads: the Flush(0) at the end would draw them
// untextured and cut to this wheel.
int UiRenderer::DrawWheel(const UiWheel& wheel, int windowHeight) {
  if (wheel.slices.empty() || wheel.visible.Empty()) return 0;
  // GL counts the window's rows from the bottom.
  glEnable(GL_SCISSOR_TEST);
  // For a window 600 high, a visible part at y = 100 with height 200 starts at row 300 from the
  // bottom.
  glScissor(static_cast<GLint>(std::floor(wheel.visible.x)),
            static_cast<GLint>(std::floor(static_cast<float>(windowHeight) - wheel.visible.y - wheel.visible.h)),
            static_cast<GLsizei>(std::ceil(wheel.visible.w)), static_cast<GLsizei>(std::ceil(wheel.visible.h)));
  glUniform1i(textured_, 0);
  const Vec2 centre = wheel.rect.Centre();
  const float radius = std::min(wheel.rect.w, wheel.rect.h) / 2 - 1;
  const float share = 360.0f / static_cast<float>(wheel.slices.size());
  const float face = radius * 0.93f, hub = radius * 0.17f;
  const float line = std::max(1.5f, radius * 0.012f);
  const Color stud{std::min(wheel.rim.r * 1.3f, 1.0f), std::min(wheel.rim.g * 1.3f, 1.0f),
                   std::min(wheel.rim.b * 1.3f, 1.0f), wheel.rim.a};
  // Painted from back to front: the rim as a full disc, the slices over all but its outer 7
  // percent, the lines and studs, then the hub.
  AddSector(centre, 0, radius, 0, 360, wheel.rim);
  for (size_t i = 0; i < wheel.slices.size(); ++i) {
    // Slice i's middle lies i shares clockwise of the top, turned with the wheel.
    const float from = wheel.angle + (static_cast<float>(i) - 0.5f) * share;
    // With 8 slices and no turn, slice 0 covers -22.5 to 22.5 degrees.
    AddSector(centre, 0, face, from, from + share, wheel.slices[i]);
  }
  // A second loop, because a line drawn along with its slice would be half covered by the
  // neighbouring slice.
  for (size_t i = 0; i < wheel.slices.size(); ++i) {
    const float edge = glm::radians(wheel.angle + (static_cast<float>(i) - 0.5f) * share);
    // `across` is `out` turned a quarter, so half the line's thickness goes to each side of the
    // edge.
    const Vec2 out(std::sin(edge), -std::cos(edge)), across(-out.y, out.x);
    const Vec2 a = centre + out * hub, b = centre + out * face;
    const Vec2 corners[4] = {a - across * (line / 2), b - across * (line / 2), b + across * (line / 2),
                             a + across * (line / 2)};
    Vertex v[4];
    for (int k = 0; k < 4; ++k) v[k] = {corners[k].x, corners[k].y, 0, 0, wheel.rim};
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    // Midway across the visible rim: at radius 100 the stud sits at 96.5 with a radius of 2.1.
    const Vec2 at = centre + out * ((face + radius) / 2);
    AddSector(at, 0, (radius - face) * 0.3f, 0, 360, stud);
  }
  // Covers the point where the slices meet; the smaller disc after it leaves a ring in the rim's
  // colour.
  AddSector(centre, 0, hub, 0, 360, wheel.rim);
  AddSector(centre, 0, hub * 0.75f, 0, 360, wheel.hub);
  // Must draw before the scissor test is switched off, since the cut applies at drawing time.
  const int calls = Flush(0);
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

// Texture 0 means plain colour. Returns the number of draw calls made, 0 when nothing waits.
int UiRenderer::Flush(GLuint texture) {
  if (vertices_.empty()) return 0;
  glUniform1i(textured_, texture ? 1 : 0);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  // Replaces the buffer's whole storage, so a batch may be of any length.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
  return 1;
}

void UiRenderer::Begin(int windowWidth, int windowHeight) {
  glViewport(0, 0, windowWidth, windowHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.id());
  // A window of size 0 would make the vertex shader divide by zero.
  glUniform2f(screen_, static_cast<float>(std::max(windowWidth, 1)),
              static_cast<float>(std::max(windowHeight, 1)));
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // The vertex array does not keep this binding, and Flush uploads to whatever is bound here.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

int UiRenderer::Draw(const UiList& list, int windowWidth, int windowHeight, const ViewDrawer& views) {
  if (!program_.id()) return 0;
  Begin(windowWidth, windowHeight);
  int calls = 0;
  GLuint batch = 0;  // the texture of the quads waiting to be drawn
  for (const UiItem& item : list.order) {
    if (item.kind == UiItem::Kind::Stand || item.kind == UiItem::Kind::Map) {
      calls += Flush(batch);
      batch = 0;
      // Without a view drawer the item is skipped, and no GL state has changed that Begin would
      // need to restore.
      if (!views) continue;
      calls += views(item);
      // The view may have left its own viewport, depth test, program and buffers behind.
      Begin(windowWidth, windowHeight);
      continue;
    }
    if (item.kind == UiItem::Kind::Wheel) {
      calls += Flush(batch);
      batch = 0;
      calls += DrawWheel(list.wheels[item.index], windowHeight);
      continue;
    }
    if (item.kind == UiItem::Kind::Quad) {
      const UiQuad& q = list.quads[item.index];
      float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      // An icon index out of range or without a cell falls back to a plain fill in the quad's
      // colour.
      const GLuint texture =
          q.icon >= 0 && static_cast<size_t>(q.icon) < atlas_.names.size() &&
                  atlas_.Cell(atlas_.names[static_cast<size_t>(q.icon)], &u0, &v0, &u1, &v1)
              ? icons_
              : 0;
      // Quads in the order icon, icon, plain, icon cost three draws, not four.
      if (texture != batch) calls += Flush(batch);
      batch = texture;
      // Maps the shown fraction into the icon's cell: from.x = 0.25 in a cell spanning u 0.5 to
      // 0.75 gives 0.5625.
      AddQuad(q.rect, q.color, u0 + (u1 - u0) * q.from.x, v0 + (v1 - v0) * q.from.y,
              u0 + (u1 - u0) * q.to.x, v0 + (v1 - v0) * q.to.y, q.turn);
      continue;
    }
    // A text has a texture of its own, so it is drawn alone, after all that was waiting.
    calls += Flush(batch);
    batch = 0;
    const UiText& t = list.texts[item.index];
    const TextTexture& tex = text_.Get(t.text, t.pixelSize, static_cast<int>(std::max(t.rect.w, 1.0f)));
    if (!tex.texture) continue;
    // The alignment value counts along the rows, three to a row: 4 gives column 1 and row 1,
    // centred both ways.
    const int column = static_cast<int>(t.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(t.alignment) / 3;     // upper, middle, lower
    const float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
    // The column takes none, half or all of the spare width: a text 60 wide in 100 starts at 0, 20
    // or 40.
    const float x = t.rect.x + (t.rect.w - w) * 0.5f * static_cast<float>(column);
    const float y = t.rect.y + (t.rect.h - h) * 0.5f * static_cast<float>(row);
    AddQuad({x, y, w, h}, t.color, 0, 0, 1, 1);
    calls += Flush(tex.texture);
  }
  // Draws the last batch, which no later item has pushed out.
  calls += Flush(batch);
  glBindVertexArray(0);
  text_.EndFrame();
  return calls;
}

}  // namespace outbreak
