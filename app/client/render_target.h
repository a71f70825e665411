#pragma once
// The picture of the world drawn at a size and sampling of its own, then put on the window
// scaled to fit. At the window's size without multisampling it draws straight into the window.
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
  int samples() const { return samples_; }

 private:
  void Build(PixelSize drawing, int samples);
  void Release();

  PixelSize drawing_, window_;
  int samples_ = 0;
  bool offscreen_ = false;
  GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
  // Multisampled pictures are resolved at their own size before they are scaled.
  GLuint resolveFbo_ = 0, resolveColor_ = 0;
};

}  // namespace outbreak
