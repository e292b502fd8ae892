#pragma once
#include <string>

#include "platform/gles/GlHeaders.hpp"

namespace platform {

// A linked shader program built from GLSL ES 3.00 sources. Making it only hands the sources to
// the driver; the first use waits for the link and checks it, so that programs made one after
// the other compile together where the driver can (in a browser with
// KHR_parallel_shader_compile, on threads of its own). A source that does not compile or link
// throws std::runtime_error carrying the driver's log, at that first use.
class GlProgram {
  public:
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(linked()); }
    GLint uniform(const char* name) const { return glGetUniformLocation(linked(), name); }

  private:
    GLuint linked() const;  // the program object, once its link is known to have worked

    std::string name_;           // for the error messages
    GLuint id_ = 0;              // the program object
    mutable GLuint vertex_ = 0;  // its shaders, kept for their logs until the link is checked
    mutable GLuint fragment_ = 0;
    mutable bool checked_ = false;  // the link worked
};

}  // namespace platform
