#pragma once
#include "platform/gles/GlHeaders.hpp"

namespace platform {

// A linked shader program built from GLSL ES 3.00 sources. A source that does not compile or
// link throws std::runtime_error carrying the driver's log.
class GlProgram {
  public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

  private:
    GLuint id_ = 0;  // the program object
};

}  // namespace platform
