#pragma once
// A linked GLSL program from vertex and fragment source; compile and link failures are written
// to the engine log with GL's own words.
#include <epoxy/gl.h>

namespace outbreak {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace outbreak
