#pragma once
// The picture of the world drawn at a size and sampling of its own, then put on the window
// scaled to fit. At the window's size without multisampling it draws straight into the window.
// A part of the window drawn at a pace of its own (the level's map) keeps its picture from one
// drawing to the next and puts it in its place every frame.
#include <epoxy/gl.h>

#include "app/client/draw_quality.h"

namespace outbreak {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds what the world is to be drawn into (colour, depth and stencil), cleared to `sky`, with
  // its viewport set; `samples` is held to what the driver offers.
  void Begin(PixelSize drawing, int samples, PixelSize window, const float sky[4]);
  // Puts the picture on the window and binds the window's own framebuffer again.
  void End();
  // Binds a picture of `size` that is always the target's own, cleared to `clear`, with its
  // viewport set; false when the driver cannot make one (nothing is then bound).
  bool BeginKept(PixelSize size, const float clear[4]);
  // Binds the window's own framebuffer again, keeping the picture.
  void Stop();
  // Puts the kept picture on the window's framebuffer at its own size, its lower left at (x, y)
  // in GL's window pixels; the scissor, if on, cuts it.
  void PutAt(GLint x, GLint y) const;
  int samples() const { return samples_; }

 private:
  void Build(PixelSize drawing, int samples);
  void Bind(PixelSize used, const float clear[4]);
  void Release();

  PixelSize drawing_, window_;
  int samples_ = 0;
  bool offscreen_ = false;
  GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
  // Multisampled pictures are resolved at their own size before they are scaled.
  GLuint resolveFbo_ = 0, resolveColor_ = 0;
};

}  // namespace outbreak
