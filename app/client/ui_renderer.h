#pragma once
// Draws a UiList over the world in window pixels: runs of quads in one draw (plain fills and icons
// from the icon picture made at start), each label from the text cache, each wheel as a fan of
// triangles, each stand by the caller's own drawing in its place in the order, and so each map.
#include <functional>
#include <vector>

#include <epoxy/gl.h>

#include "app/client/gl_program.h"
#include "app/client/icons.h"
#include "app/client/text_cache.h"
#include "app/client/ui_list.h"

namespace outbreak {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init(const std::string& fontFile);
  // Draws a stand's 3D view or a map (the list's item of that kind), returning the draw calls
  // issued; it may leave any GL state behind.
  using ViewDrawer = std::function<int(const UiItem&)>;
  // Draw calls issued.
  int Draw(const UiList& list, int windowWidth, int windowHeight, const ViewDrawer& views = {});

 private:
  struct Vertex {
    float x, y, u, v;
    Color color;
  };
  void AddQuad(const ScreenRect& r, Color c, float u0 = 0, float v0 = 0, float u1 = 0, float v1 = 0,
               float turn = 0);
  // A ring's share from `r0` to `r1` pixels round `centre`, between two turns (degrees clockwise
  // from the top), its outer edge fading out over `feather` pixels so that it is not jagged.
  void AddSector(Vec2 centre, float r0, float r1, float from, float to, Color c, float feather = 1);
  // Draws the wheel cut to its visible part, once the quads before it are drawn; draw calls issued.
  int DrawWheel(const UiWheel& wheel, int windowHeight);
  int Flush(GLuint texture);
  void Begin(int windowWidth, int windowHeight);

  GlProgram program_;
  GLint screen_ = -1, textured_ = -1;
  GLuint vao_ = 0, buffer_ = 0;
  GLuint icons_ = 0;  // the icon picture's texture
  IconAtlas atlas_;
  std::vector<Vertex> vertices_;
  TextCache text_;
};

}  // namespace outbreak
