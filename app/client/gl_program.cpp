/*
 * Compiles a vertex and a fragment source and links them into one program, which the object owns
 * until it is destroyed. A failure at either stage is logged, what was made for it is deleted, and
 * Build returns false.
 */
#include "app/client/gl_program.h"

#include <string>

#include "platform/engine/log.h"

namespace outbreak {

namespace {

GLuint Compile(const char* name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Holds up to 1023 bytes of the driver's message; a longer one is cut.
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    Log::Write(std::string("client: the ") + name + " shader does not compile: " + info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Compiled even when the vertex shader failed, so one run logs the errors of both.
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion and goes together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(id_, sizeof info, nullptr, info);
    Log::Write(std::string("client: the ") + name + " shaders do not link: " + info);
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

}  // namespace outbreak
