/*
 * Keeps a framebuffer of its own for a picture whose size or sampling differs from the window's,
 * and copies it there with blits. Begin, the drawing and End make up one frame of the scaled path;
 * BeginKept, the drawing and Stop fill a picture that PutAt can then copy again and again. Both
 * paths share the same buffers, so an offscreen Begin overwrites a kept picture. The buffers are
 * remade only when there are none or when size or samples change. A current GL context is needed
 * throughout, the destructor included.
 */
#include "app/client/render_target.h"

#include <algorithm>

namespace outbreak {

RenderTarget::~RenderTarget() {
  Release();
}

void RenderTarget::Release() {
  if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  GLuint buffers[] = {drawColor_, drawDepth_, resolveColor_};
  for (GLuint b : buffers)
    if (b) glDeleteRenderbuffers(1, &b);
  // Zeroed ids let Release run twice without harm and tell Begin, BeginKept and PutAt that there
  // is no picture.
  drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = resolveColor_ = 0;
}

namespace {
GLuint Renderbuffer(GLenum format, PixelSize size, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  // With samples 0 this makes ordinary single-sampled storage, so one call serves both the drawn
  // and the resolved picture.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  return id;
}

GLuint Framebuffer(GLuint color, GLuint depth) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  if (depth)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  return id;
}
}  // namespace

void RenderTarget::Build(PixelSize drawing, int samples) {
  Release();
  drawing_ = drawing;
  samples_ = samples;
  drawColor_ = Renderbuffer(GL_RGBA8, drawing, samples);
  drawDepth_ = Renderbuffer(GL_DEPTH24_STENCIL8, drawing, samples);
  drawFbo_ = Framebuffer(drawColor_, drawDepth_);
  if (samples > 0) {
    // Only colour is resolved, so this second framebuffer goes without depth.
    resolveColor_ = Renderbuffer(GL_RGBA8, drawing, 0);
    resolveFbo_ = Framebuffer(resolveColor_, 0);
  }
  // A driver that cannot make the picture leaves the world drawn straight into the window.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Release();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Begin(PixelSize drawing, int samples, PixelSize window, const float sky[4]) {
  window_ = window;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Asking for more samples than the driver's limit is a GL error: 8 where it offers 4 becomes 4.
  samples = std::clamp(samples, 0, static_cast<int>(most));
  offscreen_ = drawing != window || samples > 0;
  if (offscreen_ && (!drawFbo_ || drawing != drawing_ || samples != samples_))
    Build(drawing, samples);
  // Build may have failed; the viewport must then be the window's, since Bind falls back to
  // framebuffer 0.
  offscreen_ = offscreen_ && drawFbo_;
  Bind(offscreen_ ? drawing : window, sky);
}

void RenderTarget::Bind(PixelSize used, const float clear[4]) {
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? drawFbo_ : 0);
  glViewport(0, 0, used.width, used.height);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool RenderTarget::BeginKept(PixelSize size, const float clear[4]) {
  // Never multisampled, because PutAt copies from drawFbo_ directly, with no resolve in between.
  if (!drawFbo_ || size != drawing_ || samples_ != 0) Build(size, 0);
  offscreen_ = drawFbo_ != 0;
  if (!offscreen_) return false;
  Bind(size, clear);
  return true;
}

void RenderTarget::Stop() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::PutAt(GLint x, GLint y) const {
  if (!drawFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, drawing_.width, drawing_.height, x, y, x + drawing_.width, y + drawing_.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::End() {
  if (offscreen_) {
    GLuint from = drawFbo_;
    if (samples_ > 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
      // GL refuses a multisampled blit between rectangles of different sizes, so this one keeps
      // the size and the blit below does the scaling.
      glBlitFramebuffer(0, 0, drawing_.width, drawing_.height, 0, 0, drawing_.width,
                        drawing_.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      from = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, drawing_.width, drawing_.height, 0, 0, window_.width, window_.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window_.width, window_.height);
}

}  // namespace outbreak
